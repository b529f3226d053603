// The factory makes the class of each character id and nothing outside 0..7.
#include "characters/character_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "characters/chara01.h"
#include "characters/chara02.h"
#include "characters/chara03.h"
#include "characters/chara04.h"
#include "characters/chara05.h"
#include "characters/chara06.h"
#include "characters/chara07.h"
#include "characters/chara08.h"

namespace {

// Makes a character for each id from 0 to 7 and compares its dynamic type with the class at the
// same index of a table, so the table must stay in id order. The neighbours -1 and 8 must give
// null.
TEST(CharacterFactoryTest, MakesTheClassOfTheIdAndNothingOutsideTheRange) {
    const std::type_index classes[] = {
        typeid(CChara01), typeid(CChara02), typeid(CChara03), typeid(CChara04),
        typeid(CChara05), typeid(CChara06), typeid(CChara07), typeid(CChara08),
    };
    for (int id = 0; id < 8; ++id) {
        std::unique_ptr<CChara> made(CreateCharacter(id));
        // Stops here on null, since typeid of a dereferenced null pointer would throw.
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(std::type_index(typeid(*made)), classes[id]) << id;
    }
    for (int id : {-1, 8}) EXPECT_EQ(CreateCharacter(id), nullptr) << id;
}

}  // namespace
