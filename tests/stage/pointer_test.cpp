/*
 * Checks which clips hear a pointer event and how shapes decide it. The first fixture lays a game
 * over a chooser and lets both, and the game's two buttons, note their clicks, so the order of the
 * notes shows the path an event took. The shape tests build their own art and ask the stage
 * directly who would hear a point.
 */
#include "tests/stage/fixture.h"

namespace fivedoors {
namespace {

using namespace testing;

// A game over a chooser. The game has two buttons side by side.
class Pointers : public StageTest {
 protected:
  static constexpr Point kOnA{10, 10};
  static constexpr Point kOnB{110, 10};

  Clip& build() {
    const int button = area({0, 0, 50, 50});
    const int gameArt = timeline("game", 1, {{"a", button}, {.name = "b", .symbol = button, .at = {100, 0}}});
    timeline("root", 1, {{"chooser", area(kStageRect)}, {"game", gameArt}});
    return show();
  }
  void SetUp() override {
    for (Clip* clip : {&root["chooser"], &game, &a, &game["b"]})
      clip->on(Event::click, "note", note(clip->name()));
  }

  // The order of these members matters: build() fills the stage first, and the references below
  // are then looked up in its result.
  Clip& root = build();
  Clip& game = root["game"];
  Clip& a = game["a"];
};

// The first tap gives "a" and "game". Pressing on a and releasing on b gives just "game", the
// parent both share. The second release has no press and gives nothing. The point at x 70 lies
// between the buttons, which cover 0 to 50 and 100 to 150, so it falls to the chooser.
TEST_F(Pointers, AClickRisesFromTheTopmostShapeAndNeedsPressAndReleaseOnOneClip) {
  tap(kOnA);
  stage.press(kOnA);
  stage.release(kOnB);
  stage.release(kOnB);
  tap({70, 10});
  EXPECT_THAT(notes, ElementsAre("a", "game", "game", "chooser"));
}

TEST_F(Pointers, AHandlerIsAttachedOnceAndDoesNotHearTheEventThatAttachedIt) {
  // The name "note" is taken for this event, so the second handler is ignored and "twice" is not
  // heard.
  a.on(Event::click, "note", note("twice"));
  a.on(Event::click, "wire", [&] {
    game.on(Event::click, "late", note("late"));
    game.off(Event::click, "note");
  });
  tap(kOnA);
  tap(kOnA);
  EXPECT_THAT(notes, ElementsAre("a", "a", "late"));
}

TEST_F(Pointers, ALockSwallowsWhereHiddenAndThroughLetPass) {
  game.setLocked(true);
  tap(kOnA);
  stage.press(kOnA);
  // Unlocking before the release does not revive the click, because the press was swallowed.
  game.setLocked(false);
  stage.release(kOnA);
  EXPECT_THAT(notes, IsEmpty());

  a.setThrough(true);
  game["b"].hide();
  tap(kOnA);
  tap(kOnB);
  EXPECT_THAT(notes, ElementsAre("chooser", "chooser"));
}

TEST_F(Pointers, AHandlerMayRemoveItsOwnClipOrTheWholeGame) {
  a.on(Event::press, "vanish", [&] { a.remove(); });
  a.on(Event::press, "after", note("dead"));
  // Names are kept apart by event, so this does not collide with the click handler "note". It
  // still runs although a is removed during the same press.
  game.on(Event::press, "note", note("press"));
  tap(kOnA);
  EXPECT_THAT(notes, ElementsAre("press"));

  game["b"].on(Event::release, "leave", [&] { game.remove(); });
  tap(kOnB);
  tap(kOnB);
  EXPECT_THAT(notes, ElementsAre("press", "press", "chooser"));
}

TEST_F(Pointers, WhatIsParkedBesideTheStageTakesNoTaps) {
  a.setY(-650);
  tap({10, -640});
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Pointers, ADraggedClipFollowsInItsParentsCoordinates) {
  game.setScale(2);
  a.startDrag();
  stage.move({200, 100});
  a.stopDrag();
  stage.move({0, 0});
  EXPECT_EQ(a.position(), (Point{100, 50}));
}

using Shapes = StageTest;

// 20 by 20, solid in its upper left and lower right quarters.
Picture chequer() {
  Picture picture{.box = {0, 0, 20, 20}, .solid = {0, 0, 20, 20}};
  for (int row = 0; row < 20; ++row) {
    // Edges count pixels row by row and alternate between the start and the end of a solid run.
    // Row 0 gives 0 and 10, row 10 gives 210 and 220.
    for (const int column : {0, 10}) picture.edges.push_back(row * 20 + column + (row < 10 ? 0 : 10));
  }
  return picture;
}

TEST_F(Shapes, TapsAndTouchesGoByTheDrawnShapeAndOverlapsByTheBox) {
  const int drawn = add({.kind = Symbol::Kind::picture, .picture = chequer()});
  timeline("maze", 1, {{"walls", drawn}, {"block", area({0, 0, 6, 6})}});
  Clip& maze = show();
  Clip& block = maze["block"];
  // The block now covers x 12 to 18 and y 2 to 8, inside the empty upper right quarter. At y 6 it
  // reaches down to 12 and meets the solid quarter that starts at 10.
  block.moveTo({12, 2});
  EXPECT_TRUE(block.overlaps(maze["walls"]));
  EXPECT_FALSE(block.touches(maze["walls"]));
  block.setY(6);
  EXPECT_TRUE(block.touches(maze["walls"]));

  EXPECT_THAT(stage.hearers({5, 5}), Contains(&maze["walls"]));
  EXPECT_THAT(stage.hearers({5, 15}), IsEmpty());
}

TEST_F(Shapes, AHitAreaEnlargesAndAWindowCutsOff) {
  const int drawn = add({.kind = Symbol::Kind::picture, .picture = chequer()});
  timeline("strip", 1, {{.name = "icon", .symbol = drawn, .at = {100, 100}}});
  // The icon covers 100 to 120 both ways. A reach of 44 around its centre at 110 makes that 88 to
  // 132, and the window then cuts off what lies right of 125.
  newest().placements[0].reach = 44;
  newest().window = Rect{0, 0, 125, 480};
  Clip& icon = show()["icon"];
  EXPECT_THAT(stage.hearers({89, 131}), Contains(&icon));
  EXPECT_THAT(stage.hearers({87, 110}), IsEmpty());
  EXPECT_THAT(stage.hearers({126, 110}), IsEmpty());
  icon.setX(130);
  EXPECT_THAT(stage.scene(), IsEmpty());
}

}  // namespace
}  // namespace fivedoors
