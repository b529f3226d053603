// The one place that knows which class plays each character.
#include "characters/character_factory.h"

#include "characters/chara01.h"
#include "characters/chara02.h"
#include "characters/chara06.h"

CChara* CreateCharacter(int charaId) {
    switch (charaId) {
    case 0:
        return new CChara01();
    case 1:
        return new CChara02();
    case 5:
        return new CChara06();
    default:
        // The other characters do not exist yet; their slots stay empty.
        return nullptr;
    }
}
