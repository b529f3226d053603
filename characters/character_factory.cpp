// The one place that knows which class plays each character.
#include "characters/character_factory.h"

CChara* CreateCharacter(int charaId) {
    // No character class exists yet; every slot stays without a fighter.
    (void)charaId;
    return nullptr;
}
