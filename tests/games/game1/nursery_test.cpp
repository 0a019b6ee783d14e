/*
 * Checks three close-ups of f6: the gems, the doll and the sliding hexagons. Objects are handed
 * out directly with give, and saves are placed in the middle of the action to see what a resumed
 * game keeps.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;
using Nursery = OrchardPlay;

TEST_F(Nursery, TheGemsFitInAnyOrderAndStayOverAResume) {
  give({Object::green, Object::ash, Object::pink, Object::blue, Object::red});
  visit("f6", 4);
  for (const int gem : {Object::red, Object::green, Object::pink, Object::ash}) player().apply(gem, "w1");
  play.saveAndResume();
  player().settle();
  EXPECT_TRUE(shown("mc.d5"));
  EXPECT_FALSE(shown("mc.d4"));
  player().backOut();
  EXPECT_FALSE(offered("Right_btn"));

  visit("f6", 4);
  player().apply(Object::blue, "w1");
  EXPECT_TRUE(offered("Right_btn"));
  EXPECT_TRUE(my().fbj4);
}

TEST_F(Nursery, ASaveWhileTheDollSwingsStillYieldsThePendrive) {
  give({Object::doll});
  visit("f6", 3);
  player().select(Object::doll);
  // Touches without settling, so the save 200 ms later still catches the swing.
  play.touch("w1");
  play.driver().wait(200ms);
  play.saveAndResume();
  player().settle();
  player().tap("pendrive");
  EXPECT_THAT(play.game().array, ElementsAre(Object::pendrive));
  EXPECT_FALSE(offered("m3"));
}

TEST_F(Nursery, TheHexagonsCountOnlyOnceTheFruitIsCutAndUseItUp) {
  const auto slideToGoal = [&] {
    visit("f6", 2);
    const auto slides = player().slidesToGoal();
    EXPECT_EQ(slides.size(), 7U);
    // The flag is checked before each slide, so it may turn true only with the last. The second
    // visit needs seven slides again, which shows that the board starts over.
    for (const auto& [from, to] : slides) {
      EXPECT_FALSE(my().puzzle);
      tapEach("mc.m", {from});
    }
  };
  give({Object::fruits});
  slideToGoal();
  EXPECT_THAT(player().behaviour<SlidePuzzle>().board(), ElementsAre(6, 2, 4, 5, 3, 7, 1));
  EXPECT_FALSE(my().puzzle);

  my().knife_hit = true;
  slideToGoal();
  player().tap("lock");
  // The lock is the only object left, so the fruits have been used up.
  EXPECT_THAT(play.game().array, ElementsAre(Object::lock));
}

}  // namespace
}  // namespace fivedoors::game1
