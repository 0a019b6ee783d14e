/*
 * Exercises three puzzles of the fourth game: pieces to set upright, two wheels that share a tile,
 * and sliding tiles. Each is tried with its clue missing, with taps in mid-movement or with moves
 * it must refuse. The last fixture makes the final move, closes the close-up in the pause after it
 * and checks that the prize or the next stage still waits.
 */
#include "tests/games/game4/theatre.h"

namespace fivedoors::game4 {
namespace {

class Pieces : public Theatre {
 protected:
  Pieces() { reach("rot", kScrewPanel); }
  double angle(std::string_view piece) const { return player().clip(piece).rotation(); }
};

TEST_F(Pieces, OpenOnlyWhenAllAreUprightAndTheChartHasBeenSeen) {
  my().click4 = false;
  setPiecesUpright(player());
  EXPECT_FALSE(my().rot);

  my().click4 = true;
  // A tap turns a piece by 30 degrees, so twelve make a full turn. The pieces already stand
  // upright, but the flag alone does not solve the puzzle: it takes a turn that ends upright.
  for (int taps = 1; taps < 12; ++taps) player().tap("a5");
  EXPECT_FALSE(my().rot);
  player().tap("a5");
  EXPECT_TRUE(my().rot);
  EXPECT_TRUE(player().pointOf("knife2"));
  EXPECT_TRUE(player().pointOf("Down_btn"));
}

TEST_F(Pieces, StartAnewUntilSolvedAndThenLeadStraightToTheKnife) {
  player().tap("a12");
  play.saveAndResume();
  // The tap had turned the piece away from -90; the resume brings it back to its starting angle.
  EXPECT_EQ(angle("a12"), -90);

  setPiecesUpright(player());
  reopen(kScrewPanel);
  EXPECT_TRUE(player().pointOf("knife2"));
}

TEST_F(Pieces, IgnoreTapsDuringATurnAndAnswerAgainIfClosedInIt) {
  play.touch("a2");
  wait(100ms);
  EXPECT_FALSE(player().pointOf("a3"));
  // Other pieces ignore taps during the turn, but the way out still works. The unfinished turn is
  // forgotten, so `a2` starts from 90 again.
  play.touch("Down_btn");

  reopen(kScrewPanel);
  EXPECT_EQ(angle("a2"), 90);
  player().tap("a2");
  EXPECT_EQ(angle("a2"), 120);
}

using Wheels = Theatre;

TEST_F(Wheels, AreSevenTurnsFromAGoalThatNeedsTheBlueprint) {
  reach("puz3", kTwoWheels);
  const std::vector<int> turns = turnsToGoal(player());
  EXPECT_EQ(turns.size(), 7);

  my().clueclick = false;
  turnWheels(player(), turns);
  EXPECT_FALSE(my().puz3);

  my().clueclick = true;
  // The wheels are already at their goal, reached without the blueprint. Four quarter turns of one
  // wheel bring it round to the same place, and only the fourth meets the goal.
  turnWheels(player(), {1, 1, 1});
  EXPECT_FALSE(my().puz3);
  turnWheels(player(), {1});
  EXPECT_TRUE(my().puz3);
  EXPECT_FALSE(holds(Object::cluePaper));
}

TEST_F(Wheels, CarryTheSharedTileClockwiseAndIgnoreTapsMeanwhile) {
  const auto shown = [&](const std::string& wheel) {
    std::vector<int> tiles;
    for (int place = 1; place <= 4; ++place) tiles.push_back(player().clip(wheel).child("a", place).frame());
    return tiles;
  };
  reach("puz3", kTwoWheels);
  play.touch("h1");
  EXPECT_FALSE(player().pointOf("h2"));
  // The shared tile travels with wheel 1 during its turn, so wheel 2 hides its own copy.
  EXPECT_FALSE(player().clip("round2")["a3"].visible());
  player().settle();
  EXPECT_THAT(shown("round1"), testing::ElementsAre(5, 1, 7, 2));
  // The first place of wheel 1 and the third of wheel 2 are the same spot, so both show 5. Turning
  // wheel 2 moves 4, 6, 5, 3 on to 3, 4, 6, 5, which puts 6 in the shared spot of both.
  EXPECT_THAT(shown("round2"), testing::ElementsAre(4, 6, 5, 3));

  turnWheels(player(), {2});
  EXPECT_THAT(shown("round1"), testing::ElementsAre(6, 1, 7, 2));
  EXPECT_THAT(shown("round2"), testing::ElementsAre(3, 4, 6, 5));

  // Wheel 1 has stayed turned by a quarter, so it is its `a4` that has taken over the shared tile.
  play.touch("h1");
  EXPECT_THAT(shown("wheels.m1"), testing::ElementsAre(1, 7, 2, 6));
  EXPECT_TRUE(player().clip("wheels.m1")["a4"].visible());

  reopen(kTwoWheels);
  // These are the starting tiles again, the ones that the first turn made into 5, 1, 7, 2.
  EXPECT_THAT(shown("wheels.m1"), testing::ElementsAre(1, 7, 2, 5));
}

using Tiles = Theatre;

TEST_F(Tiles, SlideOnlyFromASelectedCellToAGapBesideIt) {
  reach("puz2", kSlidingTiles);
  const auto board = [&] { return player().behaviour<SlidePuzzle>().board(); };
  const auto start = board();
  EXPECT_EQ(player().slidesToGoal().size(), 15);

  // Two gaps; a gap too far away; a second tile, which that press does not select.
  slideTiles(player(), {{3, 6}, {1, 3}, {1, 2}});
  EXPECT_FALSE(player().clip("r1").glow());
  // Cell 3 is a gap beside cell 2, so this tap would slide a tile if the last press had selected
  // it.
  player().tap("r3");
  EXPECT_EQ(board(), start);

  player().tap("r5");
  EXPECT_TRUE(player().clip("r5").glow());
  player().tap("r6");
  // A 7 stands for a gap. Tile 3 has gone from cell 5 to cell 6 and left a gap behind.
  EXPECT_THAT(board(), testing::ElementsAre(1, 2, 7, 7, 7, 3, 4, 5, 6));
  EXPECT_FALSE(my().puz2);
}

/// A close-up that is closed in the pause between its last move and its next stage.
class ClosedInThePause : public Theatre {
 protected:
  // `solved` must be a reference to the game's own flag: the loop waits for it to change, and a
  // copy would never do so.
  void closeOnce(const bool& solved, std::string_view slot) {
    while (!solved) wait(10ms);
    wait(100ms);
    play.touch("Down_btn");
    wait(20ms);
    const int frame = player().clip(slot).frame();
    // Fifty glances of 20 ms watch the view for a second. The closed puzzle's next stage must
    // neither move the slot nor lock input in that time.
    for (int glance = 0; glance < 50; ++glance) {
      wait(20ms);
      ASSERT_EQ(player().clip(slot).frame(), frame);
      ASSERT_FALSE(play.game().clip.locked());
    }
    EXPECT_TRUE(player().pointOf("next_bg"));
  }
};

TEST_F(ClosedInThePause, TheTilesLeaveTheirBatteryInTheView) {
  reach("puz2", kSlidingTiles);
  auto slides = player().slidesToGoal();
  // Copies the last move before `pop_back` removes it from the list.
  const auto [from, to] = slides.back();
  slides.pop_back();
  slideTiles(player(), slides);
  // The last slide is made with `touch` so that `closeOnce` can catch the pause after it.
  play.touch("r" + std::to_string(from));
  play.touch("r" + std::to_string(to));
  closeOnce(my().puz2, "dor.m1");
  EXPECT_TRUE(player().pointOf("batry_2"));
}

TEST_F(ClosedInThePause, TheWheelsLeaveTheirScrewdriverInTheView) {
  reach("puz3", kTwoWheels);
  auto turns = turnsToGoal(player());
  const int last = turns.back();
  turns.pop_back();
  turnWheels(player(), turns);
  play.touch("h" + std::to_string(last));
  closeOnce(my().puz3, "dor.m2");
  EXPECT_TRUE(player().pointOf("screwdrive"));
}

TEST_F(ClosedInThePause, TheLanternStaysInTheViewAndThenWaitsForItsSwitch) {
  reach("batry_hit", kLantern);
  player().select(Object::battery);
  play.touch("w1");
  closeOnce(my().batry_hit, "dor.m3");
  EXPECT_EQ(player().clip("dor.m3").frame(), 1);

  // The next stage was not lost by closing early: the switch can be reached on the next visit.
  player().go(kLantern);
  player().tap("m3.cc");
  EXPECT_TRUE(my().click8);
}

}  // namespace
}  // namespace fivedoors::game4
