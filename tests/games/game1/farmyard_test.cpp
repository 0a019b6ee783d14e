/*
 * Plays the nest, the heap, the mug, the crank and the gate of game 1, mostly to see what survives
 * an early close or a resume. Flags in my() carry the progress, and clips are read to see that it
 * is shown. touch() leaves an animation unfinished, which the early closes depend on, while
 * settle() lets it run out. The crank is turned by counted steps in most tests and by plain finger
 * moves in the last.
 */
#include <cmath>
#include <numbers>

#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Farmyard = OrchardPlay;

constexpr Where kNest{"main", 1};
constexpr Where kCrank{"main", 2};
constexpr Where kHeap{"main", 4};

TEST_F(Farmyard, TheNestTakesOneEggATapAndKeepsIt) {
  player().tap("buget");
  player().tap("egg_2");
  player().go(kNest);
  EXPECT_EQ(heard("numtext"), 1);
  // The wrong object must not count as an egg.
  player().apply(Object::buget, "w1");
  EXPECT_FALSE(my().egg1_hit);
  player().apply(Object::egg, "w1");
  EXPECT_THAT(play.game().array, ElementsAre(Object::buget));
  EXPECT_EQ(heard("fix"), 0);

  play.saveAndResume();
  player().settle();
  // One egg was laid, so one of the two shows after the resume.
  EXPECT_TRUE(player().clip("mc")["d1"].visible());
  EXPECT_FALSE(player().clip("mc")["d2"].visible());
}

TEST_F(Farmyard, ANestClosedBeforeItSinksStillGivesTheStick) {
  player().solveUpTo("egg2_hit");
  player().select(Object::egg);
  // Touches without settling, so the close-up is shut while the nest is still moving.
  play.touch("w1");
  player().tap("cls");
  EXPECT_EQ(my().TopCount, 0);
  player().go(kNest);
  player().tap("stick");
  // The stick was taken last and so stands first; one egg of the stack is still in hand.
  EXPECT_THAT(play.game().array, ElementsAre(Object::stick, Object::egg));
}

TEST_F(Farmyard, TheHeapTakesEighteenTapsInOneVisit) {
  const auto dig = [&](int taps) {
    for (int i = 0; i < taps; ++i) player().tap("d1");
    return my().done1;
  };
  player().go(kHeap);
  EXPECT_FALSE(dig(17));
  // Opening the heap again starts the count over: 17 taps before and 17 after do not make 34, and
  // only the next tap is the 18th of one visit.
  reopen(kHeap);
  EXPECT_FALSE(dig(17));
  EXPECT_TRUE(dig(1));
  reopen(kHeap);
  player().tap("egg_3");
  EXPECT_FALSE(opens(kHeap));
}

TEST_F(Farmyard, TheMugFallsOnce) {
  player().solveUpTo("buget1_taken");
  play.touch("cls");
  play.driver().wait(100ms);
  EXPECT_TRUE(player().clip("mug").playing());
  play.saveAndResume();
  // After the resume the mug is already at its last label instead of falling again.
  EXPECT_EQ(player().clip("mug").label(), "a3");
}

TEST_F(Farmyard, TheCrankWindsClockwiseAndUnwindsWhenTurnedBackOrLeft) {
  player().go(kCrank);
  EXPECT_FALSE(player().pointOf("mc.m1"));
  player().solveUpTo("rot1");
  const auto wound = [&] { return player().clip("mm").frame(); };

  windCrank(player(), 12);
  // Each step moves the winding by one frame: 12 steps lead from 1 to 13, and 5 back lead to 8.
  EXPECT_EQ(wound(), 13);
  EXPECT_DOUBLE_EQ(player().clip("mc.m1").rotation(), 60);
  // A move with no finger down must not wind.
  play.driver().move({200, 200});
  EXPECT_EQ(wound(), 13);
  windCrank(player(), -5);
  EXPECT_EQ(wound(), 8);
  // Sixteen steps back from 8 would go below the first frame, so the winding stops at 1.
  windCrank(player(), -16);
  EXPECT_EQ(wound(), 1);

  windCrank(player(), 600);
  // Closing the crank unwinds it, so two long windings do not add up.
  reopen(kCrank);
  windCrank(player(), 600);
  EXPECT_FALSE(my().rot1);
}

TEST_F(Farmyard, TheGateOpensEvenIfTheCrankIsClosedAtOnce) {
  player().solveUpTo("rot1");
  windCrank(player(), kFullWinding);
  player().tap("cls");
  EXPECT_EQ(player().clip("gate").label(), "a3");
  EXPECT_THAT(play.game().array, IsEmpty());
  EXPECT_FALSE(opens(kCrank));
  player().go({"f1"});
  player().go({"main"});
  EXPECT_EQ(player().clip("gate").label(), "a3");
}

TEST_F(Farmyard, TheGateOpensOnAResumeFromJustAfterTheWinding) {
  player().solveUpTo("rot1");
  windCrank(player(), kFullWinding);
  // Makes sure that the save falls between the winding and the opening; otherwise the resume would
  // have nothing left to finish.
  ASSERT_FALSE(my().rot2);
  play.saveAndResume();
  player().settle();
  EXPECT_EQ(player().clip("gate").label(), "a3");
  EXPECT_TRUE(offered("Right_btn"));
}

// The steps are reckoned about the press, but a person grips the rim and circles the hub.
TEST_F(Farmyard, TheCrankYieldsToCirclesAboutItsHub) {
  constexpr int kMovesATurn = 60;
  player().solveUpTo("rot1");
  const Point hub = player().clip("mc.m1").stagePosition();
  play.driver().press(hub + Point{0, -105});
  for (int move = 1; move <= 15 * kMovesATurn; ++move) {
    const double angle = 2 * std::numbers::pi * move / kMovesATurn;
    // Starts above the hub at a distance of 105 and goes clockwise in 60 moves a turn. Move 15 is
    // a quarter turn and lies at (105, 0), right of the hub. Positions are rounded to whole units.
    play.driver().move(hub + Point{std::round(105 * std::sin(angle)), std::round(-105 * std::cos(angle))});
  }
  EXPECT_TRUE(my().rot1);
}

}  // namespace
}  // namespace fivedoors::game1
