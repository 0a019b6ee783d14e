#include "tests/games/game4/theatre.h"

namespace fivedoors::game4 {
namespace {

using Wires = Theatre;

TEST_F(Wires, TakeOneUseOfTheCutterEachInAnyOrder) {
  reach("cutter1_hit", kMazePanel);
  const Clip& cutter = play.game().pannals.icon(Object::cutter);
  player().apply(Object::axeHandle, "panel.btn");
  player().tap("wire3.w1");
  EXPECT_FALSE(my().cutter3_hit);

  for (const auto* wire : {"wire3.w1", "wire1.w1", "wire4.w1"}) {
    player().select(Object::cutter);
    play.touch(wire);
    EXPECT_FALSE(cutter.visible());
    reopen(kMazePanel);
    EXPECT_TRUE(cutter.visible());
    EXPECT_FALSE(player().pointOf(wire));
    EXPECT_FALSE(player().pointOf("m3.cc"));
  }
  player().apply(Object::cutter, "wire2.w1");
  EXPECT_FALSE(holds(Object::cutter));
  EXPECT_TRUE(player().pointOf("m3.cc"));
}

TEST_F(Wires, GiveTheCutterBackIfClosedJustBeforeACutEnds) {
  reach("cutter1_hit", kMazePanel);
  player().select(Object::cutter);
  play.touch("wire1.w1");
  while (play.game().clip.locked()) wait(1ms);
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
  EXPECT_NEAR(stopped - first.x, 60, 10);
  EXPECT_EQ(block(1).x(), stopped);

  steerBlocks(player(), "R");
  EXPECT_EQ(block(1).x() - first.x, 200);
  EXPECT_EQ(block(2).x(), second.x);

  reopen(kMazePanel);
  EXPECT_EQ(block(1).x(), first.x);
}

TEST_F(Maze, ABlockStopsAtTheOther) {
  block(2).moveTo(block(1).position() + Point{100, 0});
  steerBlocks(player(), "L");
  EXPECT_EQ(block(2).x() - block(1).x(), 50);
}

TEST_F(Maze, EachBlockNeedsItsOwnMark) {
  block(1).moveTo(mark(1));
  block(2).moveTo(mark(2));
  steerBlocks(player(), "L");
  EXPECT_FALSE(my().puz1);

  reopen(kMazePanel);
  steerBlocks(player(), kWayThroughTheMaze.substr(0, kWayThroughTheMaze.size() - 1));
  EXPECT_FALSE(my().puz1);
  steerBlocks(player(), kWayThroughTheMaze.substr(kWayThroughTheMaze.size() - 1));
  EXPECT_TRUE(player().pointOf("crowbar"));
}

}  // namespace
}  // namespace fivedoors::game4
