// The menu screens by host state.
#include "frontend/menu_screens.h"

#include "frontend/menu_host.h"

CScene* NewMenuScreen(int state) {
    switch (state) {
    default:
        return nullptr;
    }
}

void LoadStageSelectTextures() {}
