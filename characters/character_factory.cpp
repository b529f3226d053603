// The one place that knows which class plays each character.
#include "characters/character_factory.h"

#include "characters/chara01.h"
#include "characters/chara02.h"
#include "characters/chara03.h"
#include "characters/chara04.h"
#include "characters/chara05.h"
#include "characters/chara06.h"
#include "characters/chara07.h"
#include "characters/chara08.h"

CChara* CreateCharacter(int charaId) {
    switch (charaId) {
    case 0:
        return new CChara01();
    case 1:
        return new CChara02();
    case 2:
        return new CChara03();
    case 3:
        return new CChara04();
    case 4:
        return new CChara05();
    case 5:
        return new CChara06();
    case 6:
        return new CChara07();
    case 7:
        return new CChara08();
    default:
        // An id outside 0..7 plays no one; the caller leaves the slot empty.
        return nullptr;
    }
}
