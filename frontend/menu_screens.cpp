// The menu screens by host state.
#include "frontend/menu_screens.h"

#include "frontend/menu_host.h"
#include "frontend/menu_main.h"
#include "frontend/menu_title.h"

CScene* NewMenuScreen(int state) {
    switch (state) {
    case MENU_TITLE:
        return new CMenuTitle();
    case MENU_MAIN:
        return new CMenuMain();
    default:
        // The setup screens come here as each is built.
        return nullptr;
    }
}

void LoadStageSelectTextures() {}
