/*
 * Flies the bee through the maze by holding arrow buttons for measured times, and checks walls,
 * thorns, clock and result. The fixture's constructor starts a run, so each test begins with the
 * bee at its start. Routes come from kWayThroughMaze through steerThrough, while hold gives raw
 * control. The later tests interrupt the game between goal and result to see that the outcome is
 * still recorded.
 */
#include <random>

#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

constexpr Where kComputer{"f5", 2};
constexpr const char* kUp = "mc.m1";
constexpr const char* kRight = "mc.m2";
constexpr const char* kDown = "mc.m3";
constexpr const char* kLeft = "mc.m4";

class Maze : public OrchardPlay {
 protected:
  // The order matters: the pendrive must be in hand before it can be applied, and it is applied
  // before startt is tapped.
  Maze() {
    give({Object::pendrive});
    visit("f5", 2);
    player().apply(Object::pendrive, "mc.w1");
    player().tap("startt");
  }

  Clip& bee() { return player().clip("ss"); }
  Point start() { return player().clip("t2").position(); }
  std::string clock() { return player().clip("timer1_txt").text(); }

  void hold(const char* button, Duration time) {
    const Point point = player().clip(button).stagePosition();
    play.driver().press(point);
    play.driver().wait(time);
    play.driver().release(point);
  }
  /// Flies to just above the apple, waits there until the clock reads `time`, and touches it.
  void finishAt(const std::string& time) {
    // Leaves out the route's last entry, so the goal is not touched before the clock has the
    // wanted reading.
    steerThrough(player(), {kWayThroughMaze.begin(), kWayThroughMaze.end() - 1});
    steerThrough(player(), {"a28"});
    while (clock() != time) play.driver().wait(50ms);
    steerThrough(player(), {"mm"});
  }
};

TEST_F(Maze, AHedgeStopsOnlyItsOwnDirectionAndTheStonesLightUp) {
  hold(kRight, 2s);
  const Point atHedge = bee().position();
  EXPECT_LE(bee().box().right(), player().clip("r2").box().x + 2);
  hold(kRight, 1s);
  EXPECT_EQ(bee().position(), atHedge);
  hold(kUp, 1s);
  // The bee covers 60 units in a second, so the 100 ms hold further down moves it by 6.
  EXPECT_EQ(bee().position(), (atHedge - Point{0, 60}));
  EXPECT_GT(player().clip("a2").frame(), 1);
  EXPECT_EQ(player().clip("a3").frame(), 1);
  hold(kLeft, 100ms);
  EXPECT_EQ(bee().x(), atHedge.x - 6);
}

TEST_F(Maze, ThornsCarryTheBeeBackWhileTheClockRuns) {
  steerThrough(player(), {"t5"});
  hold(kDown, 4500ms);
  EXPECT_TRUE(play.game().clip.locked());
  EXPECT_EQ(bee().frame(), 2);
  play.driver().wait(1500ms);
  EXPECT_FALSE(play.game().clip.locked());
  EXPECT_EQ(bee().position(), start());
  EXPECT_EQ(player().clip("a3").frame(), 1);
  EXPECT_EQ(clock(), "00:09");
}

TEST_F(Maze, ACarefulFlightTakesUnderHalfAMinute) {
  steerThrough(player(), {kWayThroughMaze.begin(), kWayThroughMaze.end() - 1});
  // The clock text is zero-padded, so comparing strings also compares times.
  EXPECT_LT(clock(), "00:25");
}

// The walls are few and each is one box, so it takes a search to be sure that they leave no hole.
TEST_F(Maze, NoFlightPassesThroughAWallAndEveryCarryEndsAtTheStart) {
  std::vector<Rect> walls;
  for (const auto& child : bee().parent()->children()) {
    if (testing::Value(child->name(), testing::MatchesRegex("[udlre][0-9]+")) && child->name() != "e4") {
      walls.push_back(child->box());
    }
  }
  // Guards the name pattern: if it matched too few clips, the search would pass without testing
  // every wall.
  ASSERT_EQ(walls.size(), 30U);
  const Clip& marker = bee();
  play.driver().watch = [&] {
    // Frames other than 1 are skipped, since the bee shows frame 2 while it is carried back across
    // the maze.
    if (!marker.alive() || marker.frame() != 1) return;
    for (const Rect& wall : walls) ASSERT_FALSE(wall.contains(marker.position()));
  };

  // A fixed seed repeats the same flights on each run. HasFailure ends the loop because an ASSERT
  // inside the watcher returns only from the lambda.
  std::mt19937 random(1);
  for (int flight = 0; flight < 40 && !HasFailure(); ++flight) {
    // Somewhere along the way, short of the last corridor.
    steerThrough(player(), {kWayThroughMaze.begin(), kWayThroughMaze.begin() + 1 + flight % 6});
    for (int holds = 0; !play.game().clip.locked(); ++holds) {
      ASSERT_LT(holds, 500);
      // Holds last 100 to 2500 ms, which at 60 units a second is 6 to 150 units of free flight.
      hold(std::array{kUp, kRight, kDown, kLeft}[random() % 4], 100ms * (1 + random() % 25));
    }
    player().settle();
    ASSERT_EQ(bee().position(), start());
  }
  // The watcher refers to locals of this test, so it must be gone before they are.
  play.driver().watch = {};
}

TEST_F(Maze, AFinishWithinTheMinuteShowsTheWholeWordForGood) {
  finishAt("00:59");
  EXPECT_FALSE(player().pointOf(kUp));
  player().settle();
  EXPECT_TRUE(my().smileknow);
  EXPECT_FALSE(my().smknow);
  reopen(kComputer);
  EXPECT_EQ(player().clip("monitor").label(), "a4");
}

TEST_F(Maze, ASlowFinishCannotBeBettered) {
  // One second past the last quick time, 00:59: this result sets smknow instead of smileknow, and
  // startt no longer begins a new run.
  finishAt("01:00");
  reopen(kComputer);
  EXPECT_TRUE(my().smknow);
  player().tap("startt");
  EXPECT_EQ(player().clip("monitor.mc").frame(), 5);
  EXPECT_FALSE(my().smileknow);
}

TEST_F(Maze, ClosingAtTheGoalStillCountsTheWordAsSeen) {
  finishAt("00:30");
  play.driver().wait(200ms);
  play.touch("cls");
  EXPECT_FALSE(my().smileknow);
  player().settle();
  EXPECT_TRUE(my().smileknow);
}

TEST_F(Maze, ASaveBetweenGoalAndResultDoesNotLoseTheWord) {
  finishAt("00:30");
  // Proves that the save falls in the gap after the goal and before the flag is set.
  ASSERT_FALSE(my().smileknow);
  play.saveAndResume();
  player().settle();
  EXPECT_TRUE(my().smileknow);
}

TEST_F(Maze, AnUnfinishedRunStartsAfreshWithoutAnotherBoot) {
  hold(kUp, 2s);
  player().backOut();
  play.touch("m2");
  play.driver().wait(300ms);
  EXPECT_EQ(clock(), "00:00");
  player().tap("startt");
  EXPECT_EQ(bee().position(), start());
}

}  // namespace
}  // namespace fivedoors::game1
