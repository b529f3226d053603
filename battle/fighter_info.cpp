// What the status panel reads of its fighter.
#include "battle/fighter_info.h"

#include "world/chara.h"

CD3Dtexture* FighterFace(CChara* fighter) {
    return fighter ? fighter->GetTexture(CHARA_TEXTURE_FACE) : nullptr;
}
