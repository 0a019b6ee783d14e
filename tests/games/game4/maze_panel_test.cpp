/*
 * Covers the fourth game's maze panel in its two stages: four wires to cut, then two blocks to
 * steer to their marks. The wire tests interrupt a cut by closing or resuming and follow the
 * cutter's icon. The maze tests compare where a block comes to rest with a small model of the
 * walls, worked out by `slideFrom` independently of the game.
 */
#include "tests/games/game4/theatre.h"

namespace fivedoors::game4 {
namespace {

using Wires = Theatre;

TEST_F(Wires, TakeOneUseOfTheCutterEachInAnyOrder) {
  reach("cutter1_hit", kMazePanel);
  const Clip& cutter = play.game().pannals.icon(Object::cutter);
  player().apply(Object::axeHandle, "panel.btn");
  // A tap without the cutter selected must not cut the wire.
  player().tap("wire3.w1");
  EXPECT_FALSE(my().cutter3_hit);

  for (const auto* wire : {"wire3.w1", "wire1.w1", "wire4.w1"}) {
    player().select(Object::cutter);
    play.touch(wire);
    // `touch` returns during the cut, while the cutter is out of the inventory's display.
    // Reopening the panel brings it back, with the wire already gone.
    EXPECT_FALSE(cutter.visible());
    reopen(kMazePanel);
    EXPECT_TRUE(cutter.visible());
    EXPECT_FALSE(player().pointOf(wire));
    EXPECT_FALSE(player().pointOf("m3.cc"));
  }
  // The fourth cut uses up the cutter and opens the way to `m3.cc`, whichever wire comes last.
  player().apply(Object::cutter, "wire2.w1");
  EXPECT_FALSE(holds(Object::cutter));
  EXPECT_TRUE(player().pointOf("m3.cc"));
}

TEST_F(Wires, GiveTheCutterBackIfClosedJustBeforeACutEnds) {
  reach("cutter1_hit", kMazePanel);
  player().select(Object::cutter);
  play.touch("wire1.w1");
  while (play.game().clip.locked()) wait(1ms);
  // Closes the panel in the first millisecond in which input is accepted again, which is the
  // narrowest moment for losing the icon.
  play.touch("Down_btn");
  player().settle();
  EXPECT_TRUE(play.game().pannals.icon(Object::cutter).visible());
}

TEST_F(Wires, AreAllCutAfterAKillDuringTheLastCut) {
  reach("cutter4_hit", kMazePanel);
  player().select(Object::cutter);
  play.touch("wire4.w1");
  play.saveAndResume();
  player().settle();
  EXPECT_FALSE(holds(Object::cutter));
  EXPECT_TRUE(player().pointOf("m3.cc"));
}

class Maze : public Theatre {
 protected:
  Maze() { reach("puz1", kMazePanel); }
  // Looks the block up on each call, so it can be used again after the panel has been reopened.
  Clip& block(int number) const { return player().clip("dor.m3").child("m", number); }
  Point mark(int number) const { return player().clip("dor.m3").child("round", number).position(); }
};

TEST_F(Maze, EachBlockRunsUntilItsOwnWallOrTheRelease) {
  const Point first = block(1).position();
  const Point second = block(2).position();
  const Point right = player().pointOf("s2").value();
  play.driver().press(right);
  wait(200ms);
  play.driver().release(right);
  const double stopped = block(1).x();
  wait(1s);
  // The distance covered in 200 ms is only roughly known, hence the tolerance. The next check is
  // exact, because a released block must not creep.
  EXPECT_NEAR(stopped - first.x, 60, 10);
  EXPECT_EQ(block(1).x(), stopped);

  steerBlocks(player(), "R");
  // The wall is 200 away, four cells of 50, while the second block has no room to the right at
  // all.
  EXPECT_EQ(block(1).x() - first.x, 200);
  EXPECT_EQ(block(2).x(), second.x);

  reopen(kMazePanel);
  EXPECT_EQ(block(1).x(), first.x);
}

// The maze's walls in cells, as drawn: x, from y, to y for the upright ones; y, from x, to x for the level
// ones.
struct Wall {
  // `at` counts grid lines, line n lying just before column or row n, and `to` is one past the
  // last cell. The upright wall {1, 1, 3} thus stands left of column 1 beside rows 1 and 2.
  int at, from, to;
};
constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr std::array<Wall, 12> kUpright{{{1, 1, 3},
                                         {2, 1, 2},
                                         {3, 1, 2},
                                         {2, 4, 5},
                                         {4, 2, 3},
                                         {6, 1, 2},
                                         {5, 3, 4},
                                         {4, 5, 6},
                                         {5, 0, 1},
                                         {6, 4, 5},
                                         {0, 0, kRows},
                                         {kColumns, 0, kRows}}};
// The last entry is the top edge. The bottom edge is not listed, so `slideFrom` has to check the
// row against `kRows` itself.
constexpr std::array<Wall, 10> kLevel{{{3, 0, 1},
                                       {3, 1, 2},
                                       {5, 0, 1},
                                       {2, 2, 3},
                                       {4, 1, 2},
                                       {2, 4, 6},
                                       {3, 4, 5},
                                       {4, 3, 4},
                                       {4, 6, kColumns},
                                       {0, 0, kColumns}}};

bool walled(const auto& walls, int at, int across) {
  return std::ranges::any_of(walls,
                             [=](const Wall& w) { return w.at == at && w.from <= across && across < w.to; });
}

/// The cell where a block that leaves this cell that way comes to rest.
std::pair<int, int> slideFrom(int column, int row, char way) {
  const auto open = [&] {
    switch (way) {
      case 'R':
        return !walled(kUpright, column + 1, row);
      case 'L':
        return !walled(kUpright, column, row);
      case 'D':
        return row + 1 < kRows && !walled(kLevel, row + 1, column);
      default:
        return !walled(kLevel, row, column);
    }
  };
  while (open()) {
    // Each comparison counts as 0 or 1, so the cell moves by one step along the chosen way and
    // stays put on the other axis.
    column += (way == 'R') - (way == 'L');
    row += (way == 'D') - (way == 'U');
  }
  return {column, row};
}

// Along the grooves a block passes every opening and stops in the middle of the cell before a wall: it never
// catches on a corner.
TEST_F(Maze, ABlockInTheMiddleOfACellRunsToTheMiddleOfTheLastFreeCell) {
  constexpr double kCell = 50;
  // Mark 1 lies in column 0, row 3. Three cells above it is the middle of the top left cell, from
  // which every position below is reckoned.
  const Point corner = mark(1) - Point{0, 3 * kCell};
  block(2).moveTo({-2000, -2000});
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      for (const char way : std::string_view("URLD")) {
        SCOPED_TRACE(testing::Message() << "from " << column << "," << row << " " << way);
        block(1).moveTo(corner + Point{column * kCell, row * kCell});
        // Steering drives both blocks, so the second is sent far outside again before each run,
        // where it cannot stop the first.
        block(2).moveTo({-2000, -2000});
        steerBlocks(player(), std::string(1, way));
        const auto [endColumn, endRow] = slideFrom(column, row, way);
        const Point rest = corner + Point{endColumn * kCell, endRow * kCell};
        EXPECT_EQ(block(1).position(), rest);
      }
    }
  }
}

TEST_F(Maze, ABlockStopsAtTheOther) {
  block(2).moveTo(block(1).position() + Point{100, 0});
  steerBlocks(player(), "L");
  // The blocks start 100 apart and end 50 apart, which is one cell: the second comes to rest
  // against the first.
  EXPECT_EQ(block(2).x() - block(1).x(), 50);
}

TEST_F(Maze, EachBlockNeedsItsOwnMark) {
  // Equal numbers do not make a pair: block 1 on mark 1 with block 2 on mark 2 leaves the puzzle
  // unsolved.
  block(1).moveTo(mark(1));
  block(2).moveTo(mark(2));
  steerBlocks(player(), "L");
  EXPECT_FALSE(my().puz1);

  reopen(kMazePanel);
  // Holds back the last move to show that the puzzle is solved by that one and not earlier.
  steerBlocks(player(), kWayThroughTheMaze.substr(0, kWayThroughTheMaze.size() - 1));
  EXPECT_FALSE(my().puz1);
  steerBlocks(player(), kWayThroughTheMaze.substr(kWayThroughTheMaze.size() - 1));
  EXPECT_TRUE(player().pointOf("crowbar"));
}

}  // namespace
}  // namespace fivedoors::game4
