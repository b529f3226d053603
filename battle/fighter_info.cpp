// What the battle's display reads of a fighter (see fighter_info.h).
#include "battle/fighter_info.h"

// Fighters do not load their pictures yet.
CD3Dtexture* FighterFace(CChara*) { return nullptr; }
