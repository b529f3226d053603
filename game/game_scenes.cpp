// The scenes the root makes for each SceneId.
#include "game/game_app.h"
#include "game/loading_scene.h"
#include "battle/battle_scene.h"
#include "battle/winner_scene.h"
#include "characters/character_factory.h"
#include "frontend/menu_host.h"

std::unique_ptr<CScene> CreateGameScene(int sceneId) {
    switch (sceneId) {
    case SCENE_LOADING:
        return std::make_unique<CSceneLoad>();
    case SCENE_MENU:
        return std::make_unique<CSceneMenu>();
    case SCENE_BATTLE:
        return std::make_unique<CSceneBattle>(CreateCharacter);
    case SCENE_WINNER:
        return std::make_unique<CSceneWinner>();
    default:
        return nullptr;
    }
}
