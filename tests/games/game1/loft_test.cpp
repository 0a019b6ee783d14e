/*
 * Taps the numbered buttons of f8, reopened for each attempt, and checks which sequences set
 * countclick.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;
using Loft = OrchardPlay;

TEST_F(Loft, TheButtonsWantExactlyTheChimneysPuffsOnceTheyHaveBeenSeen) {
  const auto tryButtons = [&](const std::vector<int>& buttons) {
    visit("f8", 1);
    tapEach("d", buttons);
    return my().countclick;
  };
  EXPECT_FALSE(tryButtons({1, 1, 1, 2, 2}));
  my().colorknow = true;
  EXPECT_FALSE(tryButtons({2, 2, 1, 1, 1}));
  // This ends in the right five taps, 1, 1, 1, 2, 2, so the two taps before them must spoil it.
  EXPECT_FALSE(tryButtons({1, 2, 1, 1, 1, 2, 2}));
  EXPECT_TRUE(tryButtons({1, 1, 1, 2, 2}));
  player().tap("sweet");
  EXPECT_THAT(play.game().array, ElementsAre(Object::sweet));
}

}  // namespace
}  // namespace fivedoors::game1
