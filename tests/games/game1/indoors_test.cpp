/*
 * Tests the indoor puzzles of game 1 one at a time, from the clock and the keyhole to the grid and
 * the stand. Instead of playing up to a puzzle, a test jumps to its view, hands over the objects
 * and sets the flags that it needs. Solutions are then tapped in, and the outcome is read from
 * MyVar1, the inventory and the clips on offer. Entering a place again through visit() both resets
 * an unfinished attempt and shows whether a finished one is kept.
 */
#include "tools/players/game1/indoors.h"

#include "frame/holders/my_var1.h"
#include "tests/support/run.h"

namespace fivedoors::game1 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Indoors : public testing::Test {
 protected:
  Player& player() { return play.player(); }
  MyVar1& my() { return play.facts<MyVar1>(); }

  /// Jumps to the view, and opens the close-up afresh.
  void visit(const char* view, int slot = 0) {
    player().backOut();
    play.game().clip.gotoAndStop(view);
    player().go({view, slot});
  }
  // Settles after each take, so the animations do not overlap. The object named last ends up at
  // the front of the array.
  void give(std::initializer_list<int> objects) {
    for (const int object : objects) {
      play.game().subtakeInv(object);
      player().settle();
    }
  }
  // Taps numbered clips in order: stem "r" with 11 and 25 taps "r11" and then "r25".
  void tapEach(const std::string& stem, const std::vector<int>& numbers) {
    for (const int number : numbers) player().tap(stem + std::to_string(number));
  }
  // Whether the clip can be tapped now. A clip may be shown without being offered, as the magnet
  // is in its last hole.
  bool offered(std::string_view name) { return player().pointOf(name).has_value(); }
  bool shown(std::string_view name) { return !clipsNamed(play.game().clip, name).empty(); }

  Play play{1};
};

TEST_F(Indoors, TheClockTakesOneCogAtATimeAndKeepsItsKeyOnOffer) {
  const auto fitCog = [&] {
    // The unit count is set beside the take, so that it agrees with the one cog handed over.
    my().IconCount1 = 1;
    give({Object::yellow});
    play.device().takeEvents();
    visit("f5", 3);
    EXPECT_THAT(play.device().takeEvents(), Contains("sound numtext"));
    // Tapping the clock with nothing selected must use up no cog.
    player().tap("mc.w1");
    EXPECT_EQ(my().IconCount1, 1) << "nothing was selected";
    player().apply(Object::yellow, "mc.w1");
    EXPECT_THAT(play.game().array, IsEmpty());
  };
  fitCog();
  EXPECT_TRUE(shown("d1"));
  EXPECT_FALSE(shown("d2"));
  EXPECT_FALSE(my().yellow_hit);
  fitCog();

  play.device().takeEvents();
  visit("f5", 3);
  // With both cogs in place the close-up opens without the sound it made while one was lacking.
  EXPECT_THAT(play.device().takeEvents(), Not(Contains("sound numtext")));
  player().tap("key3");
  player().backOut();
  // Once the key is taken the clock can no longer be opened.
  EXPECT_FALSE(offered("m3"));
  EXPECT_THAT(play.game().array, ElementsAre(Object::key3));
}

TEST_F(Indoors, OnlyTheSilverKeyOpensTheWayToTheNursery) {
  give({Object::key2, Object::key3});
  visit("f5", 1);
  player().apply(Object::key2, "mc.w1");
  player().backOut();
  EXPECT_FALSE(offered("Right_btn"));
  // A refused key stays in hand and stays selected.
  EXPECT_TRUE(play.game().pannals.selected(Object::key2));

  visit("f5", 1);
  player().apply(Object::key3, "mc.w1");
  EXPECT_FALSE(offered("m1"));
  player().tap("Right_btn");
  EXPECT_EQ(play.game().clip.label(), "f6");
}

TEST_F(Indoors, TheMagnetComesBackFromEveryHoleButTheLast) {
  // Counts the first hole as done, which leaves the two tried below.
  my().magnet1_hit = true;
  give({Object::magnet});
  visit("f8");
  player().apply(Object::magnet, "w1");
  // Takes the magnet back from this hole, so that it can be used on the next.
  player().tap("magnet3");
  visit("f5");
  player().apply(Object::magnet, "w1");
  EXPECT_TRUE(shown("magnet2"));
  EXPECT_FALSE(offered("magnet2"));
  player().tap("round2");

  visit("f8");
  EXPECT_FALSE(shown("magnet3"));
  player().tap("round4");
  // The magnet is gone from the inventory after its last use, and only the two discs remain.
  EXPECT_THAT(play.game().array, ElementsAre(Object::round4, Object::round2));
}

TEST_F(Indoors, TheGemsFitInAnyOrderAndStayOverAResume) {
  give({Object::green, Object::ash, Object::pink, Object::blue, Object::red});
  visit("f6", 4);
  // Blue is held back, so four of the five gems are in place when the game is saved.
  for (const int gem : {Object::red, Object::green, Object::pink, Object::ash}) player().apply(gem, "w1");
  play.saveAndResume();
  player().settle();
  EXPECT_TRUE(shown("mc.d5"));
  EXPECT_FALSE(shown("mc.d4"));
  // With one gem lacking, the way on must stay shut.
  player().backOut();
  EXPECT_FALSE(offered("Right_btn"));

  visit("f6", 4);
  player().apply(Object::blue, "w1");
  EXPECT_TRUE(offered("Right_btn"));
  EXPECT_TRUE(my().fbj4);
}

TEST_F(Indoors, ASaveWhileTheDollSwingsStillYieldsThePendrive) {
  give({Object::doll});
  visit("f6", 3);
  player().select(Object::doll);
  play.touch("w1");
  // Saves 200 ms into the swing, before the doll has given anything up.
  play.driver().wait(200ms);
  play.saveAndResume();
  player().settle();
  player().tap("pendrive");
  EXPECT_THAT(play.game().array, ElementsAre(Object::pendrive));
  EXPECT_FALSE(offered("m3"));
}

TEST_F(Indoors, TheButtonsWantExactlyTheChimneysPuffsOnceTheyHaveBeenSeen) {
  const auto tryButtons = [&](const std::vector<int>& buttons) {
    visit("f8", 1);
    tapEach("d", buttons);
    return my().countclick;
  };
  // The right sequence does not count before the puffs have been seen.
  EXPECT_FALSE(tryButtons({1, 1, 1, 2, 2}));
  my().colorknow = true;
  EXPECT_FALSE(tryButtons({2, 2, 1, 1, 1}));
  // Ends with the right five taps but has two others before them. The whole visit is judged, not
  // just its last taps.
  EXPECT_FALSE(tryButtons({1, 2, 1, 1, 1, 2, 2}));
  EXPECT_TRUE(tryButtons({1, 1, 1, 2, 2}));
  player().tap("sweet");
  EXPECT_THAT(play.game().array, ElementsAre(Object::sweet));
}

TEST_F(Indoors, TheTrunkOpensToTheBalloonsAndRetiresTheTelescope) {
  const auto tryBalloons = [&](const std::vector<int>& balloons) {
    visit("f8", 2);
    player().setDials(balloons);
    return my().colordone1;
  };
  // The right balloons, tried before the telescope has been used, must not open the trunk.
  EXPECT_FALSE(tryBalloons({4, 2, 3, 5}));
  give({Object::scope});
  visit("f6", 1);
  player().apply(Object::scope, "w1");
  // The middle two are swapped, so the order counts as well as the numbers.
  EXPECT_FALSE(tryBalloons({4, 3, 2, 5}));
  EXPECT_TRUE(tryBalloons({4, 2, 3, 5}));
  EXPECT_TRUE(offered("ambu"));
  visit("f6");
  // With the trunk open, the telescope's place in the other view is no longer on offer.
  EXPECT_FALSE(offered("m1"));
}

TEST_F(Indoors, TheHexagonsCountOnlyOnceTheFruitIsCutAndUseItUp) {
  const auto slideToGoal = [&] {
    visit("f6", 2);
    const auto slides = player().slidesToGoal();
    EXPECT_EQ(slides.size(), 7U);
    for (const auto& [from, to] : slides) {
      // The flag must not be set before the last slide has been made.
      EXPECT_FALSE(my().puzzle);
      tapEach("mc.m", {from});
    }
  };
  give({Object::fruits});
  slideToGoal();
  // The board has reached its goal, yet the flag stays unset because the fruit has not been cut.
  EXPECT_THAT(player().behaviour<SlidePuzzle>().board(), ElementsAre(6, 2, 4, 5, 3, 7, 1));
  EXPECT_FALSE(my().puzzle);

  my().knife_hit = true;
  // The visit lays the board out afresh, so all seven slides are needed again.
  slideToGoal();
  player().tap("lock");
  // Only the lock is left, so the fruit was used up.
  EXPECT_THAT(play.game().array, ElementsAre(Object::lock));
}

TEST_F(Indoors, AGridSquareCarriesItsRabbitsClockwise) {
  const auto rabbits = [&] {
    std::vector<int> edges;
    for (int edge = 1; edge <= 60; ++edge) {
      if (player().clip("mc").child("m", edge).frame() == 2) edges.push_back(edge);
    }
    return edges;
  };
  visit("f7", 1);
  play.touch("r2");
  EXPECT_FALSE(offered("r11"));
  EXPECT_FALSE(offered("cls"));
  EXPECT_FALSE(play.game().clip.locked());
  player().settle();
  // The starting edges are 13, 23, 29 and 41, and turning square 2 carries the rabbit from 13 to
  // 7. Squares 11 and 25 then take the one at 23 to 34.
  EXPECT_THAT(rabbits(), ElementsAre(7, 23, 29, 41));
  tapEach("r", {11, 25});
  EXPECT_THAT(rabbits(), ElementsAre(7, 29, 34, 41));
  visit("f7", 1);
  // Opening the grid again puts the rabbits back on their starting edges.
  EXPECT_THAT(rabbits(), ElementsAre(13, 23, 29, 41));
}

TEST_F(Indoors, TheGridCountsOnlyOnceTheNicheHasShownItsGoal) {
  visit("f7", 1);
  tapEach("r", kGridTurns);
  EXPECT_FALSE(my().circle);

  my().ani_hit = true;
  visit("f7", 1);
  // Leaves out the last turn, to show that the goal is met by that turn and not before.
  tapEach("r", {kGridTurns.begin(), kGridTurns.end() - 1});
  EXPECT_FALSE(my().circle);
  tapEach("r", {kGridTurns.back()});
  EXPECT_TRUE(my().bbj1);
  player().tap("doll");
  visit("f6");
  visit("f7");
  // The doll was taken, so it must not come back with the view, while the knife now can be taken.
  EXPECT_FALSE(shown("doll"));
  EXPECT_TRUE(offered("knife"));
}

TEST_F(Indoors, TheStandTakesArrowBowAndThreadInThatOrder) {
  give({Object::ambu, Object::vil, Object::thread});
  visit("f7");
  for (const int object : {Object::vil, Object::thread, Object::ambu, Object::thread, Object::vil}) {
    player().apply(object, "w1");
  }
  EXPECT_THAT(play.game().array, ElementsAre(Object::thread));

  // Saves with the arrow and the bow in place, so the thread must still fit after the resume.
  play.saveAndResume();
  player().apply(Object::thread, "w1");
  player().tap("fruits");
  EXPECT_THAT(play.game().array, ElementsAre(Object::fruits));
  visit("f6");
  visit("f7");
  // The finished stand is rebuilt at its last label when the view is entered again.
  EXPECT_EQ(player().clip("machine").label(), "a5");
}

}  // namespace
}  // namespace fivedoors::game1
