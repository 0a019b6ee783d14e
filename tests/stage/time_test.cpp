/*
 * Checks timers, tweens and frame events against a clock that the test moves by hand. Nothing runs
 * between calls to advance() or keepUp(), so the notes show exactly what a stretch of time set
 * off, and in which order. Each test starts with one clip inside a game, which lets them show who
 * owns a timer or tween.
 */
#include "tests/stage/fixture.h"

namespace fivedoors {
namespace {

using namespace testing;

class Time : public StageTest {
 protected:
  Clip& build() {
    const int symbol = timeline("thing", 1);
    timeline("game", 1, {{"thing", symbol}});
    return show();
  }

  Clip& game = build();
  Clip& thing = game["thing"];
};

TEST_F(Time, TimersAndTweenEndsFireInOrderHoweverLongTheStep) {
  game.after(501ms, note("501"));
  thing.tween({.x = 10, .time = 500ms}, [&] {
    notes.push_back("tween at " + std::to_string(static_cast<int>(thing.x())));
    // Started at 500 ms inside the same long step, this is due at 502 and must still run before
    // the tick at 800. The cancel at 900 comes before the tick at 1200.
    game.after(2ms, note("502"));
  });
  TimerId ticks = game.every(400ms, note("tick"));
  game.after(900ms, [&] { game.cancel(ticks); });
  stage.advance(1h);
  EXPECT_THAT(notes, ElementsAre("tick", "tween at 10", "501", "502", "tick"));
}

TEST_F(Time, AStallIsNotRushedThrough) {
  game.every(1s, note("tick"));
  stage.keepUp(1s);
  // Both calls together bring two ticks. The same hour given to advance() would bring 3600.
  stage.keepUp(1h);
  EXPECT_THAT(notes, SizeIs(2));
}

TEST_F(Time, TweensFollowTheirEaseAndEndExactly) {
  const std::pair<Ease, double> kHalfWay[] = {
      {Ease::quadOut, 0.75}, {Ease::sineIn, 0.2929}, {Ease::backOut, 1.0877}, {Ease::bounceOut, 0.7656}};
  for (const auto& [ease, half] : kHalfWay) {
    thing.setX(0);
    thing.tween({.x = 0.1, .time = 1s, .ease = ease});
    stage.advance(500ms);
    // The way is 0.1 long, so half time stands at a tenth of the listed value. Going 1 ms past the
    // end must then give the exact target, with no rounding left over.
    EXPECT_NEAR(thing.x(), half / 10, 1e-5);
    stage.advance(501ms);
    EXPECT_EQ(thing.x(), 0.1);
  }
}

TEST_F(Time, ANewTweenTakesOnlyItsOwnPropertyOver) {
  thing.tween({.to = Point{100, 100}, .time = 1s}, note("first"));
  stage.advance(100ms);
  // Takes over x alone. The first tween still brings y to 100 and still reports its end.
  thing.tween({.x = -5, .time = 100ms});
  stage.advance(1s);
  EXPECT_EQ(thing.position(), (Point{-5, 100}));
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Time, ARouteIsTravelledByDistance) {
  // The legs are 30 and 10 long, so 4 seconds make 10 units a second. After 2 s the clip is at x
  // 20, after 3.5 s it is 5 into the second leg.
  thing.tween({.route = {{30, 0}, {30, 10}}, .time = 4s, .ease = Ease::linear});
  stage.advance(2s);
  EXPECT_NEAR(thing.x(), 20, 1e-9);
  stage.advance(1500ms);
  EXPECT_NEAR(thing.y(), 5, 1e-9);
}

TEST_F(Time, AVisibilityTweenHidesOnlyAtItsEnd) {
  thing.tween({.visible = false, .time = 400ms});
  stage.advance(399ms);
  EXPECT_TRUE(thing.visible());
  stage.advance(1ms);
  EXPECT_FALSE(thing.visible());
}

TEST_F(Time, AnglesReadAboveMinus180UpTo180) {
  for (const auto& [given, read] : {std::pair{180, 180}, {-180, 180}, {270, -90}, {540, 180}, {360, 0}}) {
    thing.setRotation(given);
    EXPECT_EQ(thing.rotation(), read) << given;
  }
}

TEST_F(Time, WhatAClipStartedEndsWithItButTheGamesStepsFollow) {
  thing.after(10ms, note("own timer"));
  thing.tween({.alpha = 0, .time = 10ms}, note("own tween"));
  thing.on(Event::frame, "step", note("own frame"));
  // Started by the game, so it outlives the clip it moves.
  game.tween(thing, {.x = 5, .time = 100ms}, note("the game's"));
  thing.remove();
  stage.advance(1s);
  EXPECT_THAT(notes, ElementsAre("the game's"));
}

TEST_F(Time, TheFrameEventComesThirtyTimesASecond) {
  thing.on(Event::frame, "step", note("frame"));
  stage.advance(1s);
  thing.off(Event::frame, "step");
  stage.advance(1s);
  EXPECT_THAT(notes, SizeIs(30));
}

}  // namespace
}  // namespace fivedoors
