// The scenes the root makes for each SceneId.
#include "game/game_app.h"
#include "game/loading_scene.h"
#include "battle/battle_scene.h"
#include "battle/winner_scene.h"
#include "characters/character_factory.h"
#include "frontend/menu_host.h"

// Builds a new scene for the id, which the caller owns and CGameApp deletes at the next switch or
// at its end. SCENE_END and unknown ids give null.
CScene* CreateGameScene(int sceneId) {
    switch (sceneId) {
    case SCENE_LOADING:
        return new CSceneLoad();
    case SCENE_MENU:
        return new CSceneMenu();
    case SCENE_BATTLE:
        return new CSceneBattle(CreateCharacter);
    case SCENE_WINNER:
        return new CSceneWinner();
    default:
        return nullptr;
    }
}
