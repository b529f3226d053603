// The factory makes the class of each character id and nothing outside 0..7.
#include "characters/character_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/chara01.h"

namespace {

TEST(CharacterFactoryTest, MakesTheClassOfTheIdAndNothingOutsideTheRange) {
    std::unique_ptr<CChara> first(CreateCharacter(0));
    EXPECT_NE(dynamic_cast<CChara01*>(first.get()), nullptr);
    for (int id : {-1, 8}) EXPECT_EQ(CreateCharacter(id), nullptr) << id;
}

}  // namespace
