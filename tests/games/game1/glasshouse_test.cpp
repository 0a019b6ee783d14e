/*
 * Tests the rabbit grid and the stand of view f7 in game 1. The grid is turned square by square
 * and read back as the list of edges that hold a rabbit, while the stand is offered objects in a
 * wrong and a right order. visit() sets the grid back to its start, which the tests use between
 * attempts.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;
using Glasshouse = OrchardPlay;

TEST_F(Glasshouse, AGridSquareCarriesItsRabbitsClockwise) {
  const auto rabbits = [&] {
    std::vector<int> edges;
    // A rabbit sits on an edge whose clip is at frame 2.
    for (int edge = 1; edge <= 60; ++edge) {
      if (player().clip("mc").child("m", edge).frame() == 2) edges.push_back(edge);
    }
    return edges;
  };
  visit("f7", 1);
  play.touch("r2");
  // While a square turns, the other squares and the close button are off, yet the game as a whole
  // is not locked.
  EXPECT_FALSE(offered("r11"));
  EXPECT_FALSE(offered("cls"));
  EXPECT_FALSE(play.game().clip.locked());
  player().settle();
  EXPECT_THAT(rabbits(), ElementsAre(7, 23, 29, 41));
  tapEach("r", {11, 25});
  EXPECT_THAT(rabbits(), ElementsAre(7, 29, 34, 41));
  visit("f7", 1);
  EXPECT_THAT(rabbits(), ElementsAre(13, 23, 29, 41));
}

TEST_F(Glasshouse, TheGridCountsOnlyOnceTheNicheHasShownItsGoal) {
  visit("f7", 1);
  tapEach("r", kGridTurns);
  EXPECT_FALSE(my().circle);

  // Set by hand in place of a visit to the niche.
  my().ani_hit = true;
  visit("f7", 1);
  tapEach("r", {kGridTurns.begin(), kGridTurns.end() - 1});
  EXPECT_FALSE(my().circle);
  tapEach("r", {kGridTurns.back()});
  EXPECT_TRUE(my().bbj1);
  player().tap("doll");
  visit("f6");
  visit("f7");
  EXPECT_FALSE(shown("doll"));
  EXPECT_TRUE(offered("knife"));
}

TEST_F(Glasshouse, TheStandTakesArrowBowAndThreadInThatOrder) {
  give({Object::ambu, Object::vil, Object::thread});
  visit("f7");
  // The bow and the thread come too early and are refused; then the arrow fits, the thread is
  // refused again and the bow fits, which leaves the thread.
  for (const int object : {Object::vil, Object::thread, Object::ambu, Object::thread, Object::vil}) {
    player().apply(object, "w1");
  }
  EXPECT_THAT(play.game().array, ElementsAre(Object::thread));

  play.saveAndResume();
  player().apply(Object::thread, "w1");
  player().tap("fruits");
  EXPECT_THAT(play.game().array, ElementsAre(Object::fruits));
  visit("f6");
  visit("f7");
  EXPECT_EQ(player().clip("machine").label(), "a5");
}

}  // namespace
}  // namespace fivedoors::game1
