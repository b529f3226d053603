// The menu screens by host state.
#include "frontend/menu_screens.h"

#include "frontend/menu_chara.h"
#include "frontend/menu_handicap.h"
#include "frontend/menu_honsu.h"
#include "frontend/menu_host.h"
#include "frontend/menu_main.h"
#include "frontend/menu_option.h"
#include "frontend/menu_player.h"
#include "frontend/menu_stage.h"
#include "frontend/menu_team.h"
#include "frontend/menu_title.h"

// Turns a host state into a new screen object, which the caller must own and delete. Screens such
// as the options and the stage select read their starting values from globals in their
// constructors, so the call must come after the previous screen has stored its choices.
CScene* NewMenuScreen(int state) {
    switch (state) {
    case MENU_TITLE:
        return new CMenuTitle();
    case MENU_MAIN:
        return new CMenuMain();
    case MENU_PLAYER:
        return new CMenuPlayer();
    case MENU_TEAM:
        return new CMenuTeam();
    case MENU_CHARA:
        return new CMenuChara();
    case MENU_HANDICAP:
        return new CMenuHandicap();
    case MENU_HONSU:
        return new CMenuHonsu();
    case MENU_STAGE:
        return new CMenuStage();
    case MENU_OPTION:
        return new CMenuOption();
    default:
        return nullptr;
    }
}
