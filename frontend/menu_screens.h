// Makes the menu screen of a host state. Each screen's own header declares its
// class; a screen that is not built yet comes back null, which leaves the host
// idle on it until Escape returns to the title.
#pragma once

#include "app/scene.h"

// Null for MENU_QUIT, MENU_BATTLE and unknown states.
CScene* NewMenuScreen(int state);

// The stage select's caption and thumbnails; the host loads them with its
// other pictures (defined with the stage select).
void LoadStageSelectTextures();
