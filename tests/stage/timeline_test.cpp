/*
 * Checks how clips step through their frames, when frame scripts run, and what happens to children
 * as the playhead enters and leaves their span. Tests write timelines by hand, with frames counted
 * from 1, then jump or let time pass and look at frame numbers or notes. The last tests cover
 * faults in the art and what the scene leaves out.
 */
#include "tests/stage/fixture.h"

namespace fivedoors {
namespace {

using namespace testing;
using Timeline = StageTest;

TEST_F(Timeline, RestsUntilPlayedAndStaysOnEitherEnd) {
  timeline("dial", 4);
  newest().labels = {{"two", 2}, {"four", 4}};
  Clip& dial = show();
  stage.advance(1s);
  dial.prevFrame();
  EXPECT_EQ(dial.frame(), 1);
  EXPECT_EQ(dial.label(), "");

  dial.gotoAndPlay("two");
  // At 30 frames a second a frame lasts 33.3 ms, so 34 ms moves on by one, from 2 to 3. The label
  // stays "two" because no later one has been reached.
  stage.advance(34ms);
  EXPECT_EQ(dial.frame(), 3);
  EXPECT_EQ(dial.label(), "two");
  stage.advance(1s);
  dial.nextFrame();
  EXPECT_EQ(dial.frame(), 4);
  EXPECT_FALSE(stage.idleFor());
}

TEST_F(Timeline, RunsAtTheRateOfItsArtAndLoopsIfTold) {
  const int inner = timeline("inner", 1000);
  const int wheel = timeline("wheel", 7);
  newest().playback = Symbol::Playback::loops;
  timeline("fast", 1000, {{"inner", inner}, {"wheel", wheel}});
  newest().rate = 90;
  Clip& fast = show();
  // Attached by code, so it runs at the stage's 30 frames and not at the 90 of the art around it.
  // After one second it stands at 31, while the placed one stands at 91.
  Clip& game = fast.attach("inner");
  for (Clip* clip : {&fast, &fast["inner"], &game}) clip->play();
  stage.advance(1s);
  EXPECT_EQ(fast.frame(), 91);
  EXPECT_EQ(fast["inner"].frame(), 91);
  EXPECT_EQ(game.frame(), 31);
  // The wheel loops without being played: 90 steps over 7 frames leave 6, which is frame 7.
  EXPECT_EQ(fast["wheel"].frame(), 90 % 7 + 1);
}

TEST_F(Timeline, RunsScriptsFromTheOutsideInAndSkipsAFrameThatWasLeft) {
  const int child = timeline("child", 2);
  timeline("parent", 2, {{"stays", child, 2}, {"sent", child, 2}});
  Clip& parent = show([&](Clip& clip) {
    clip.cast("child", [&](Clip& c) {
      c.onFrame(1, note(c.name() + " 1"));
      c.onFrame(2, note(c.name() + " 2"));
    });
    clip.onFrame(2, [&] {
      notes.emplace_back("parent");
      // Runs before the children's own scripts, so "sent" has left frame 1 by the time its turn
      // comes and that script is skipped.
      clip["sent"].gotoAndStop(2);
    });
  });
  parent.gotoAndStop(2);
  EXPECT_THAT(notes, ElementsAre("parent", "sent 2", "stays 1"));

  notes.clear();
  // Going to the frame a clip already stands on does not run its scripts again.
  parent.gotoAndStop(2);
  parent["stays"].gotoAndPlay(1);
  EXPECT_THAT(notes, IsEmpty());
  stage.advance(34ms);
  EXPECT_THAT(notes, ElementsAre("stays 2"));
}

TEST_F(Timeline, AScriptThatJumpsEndsTheScriptsOfItsFrame) {
  timeline("clip", 3);
  show([&](Clip& clip) {
    clip.onFrame(1, [&] { clip.gotoAndStop(3); });
    clip.onFrame(1, note("too late"));
    clip.onFrame(3, note("after"));
  });
  EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(Timeline, AChildKeepsWhatCodeGaveItForItsSpanAndIsNewAfterwards) {
  const int dial = timeline("dial", 5);
  timeline("lock", 4, {{"dial", dial, 1, 3}, {"lid", dial}, {"late", dial, 2}});
  // The art moves the dial from 0 to 100 between frames 1 and 3, so frame 2 stands at 50. Code has
  // set x to 7 by then, which takes x from the art and leaves y to it.
  newest().placements[0].keys.push_back({3, {.x = 100, .y = 100}});
  Clip& lock = show();
  const ClipRef first = lock["dial"];
  first->gotoAndStop(4);
  first->setX(7);
  first->hide();
  first->raise();
  first->on(Event::click, "tap", [] {});

  lock.gotoAndStop(2);
  EXPECT_EQ(lock.children().back().get(), first.get());
  EXPECT_EQ(first->position(), (Point{7, 50}));
  EXPECT_EQ(first->frame(), 4);
  EXPECT_TRUE(first->isButton() && !first->visible());
  first->lower();
  EXPECT_EQ(lock.children().front().get(), first.get());

  lock.gotoAndStop(4);
  // Frame 4 lies outside the dial's span, so coming back builds a new clip. The old reference
  // turns empty, and the handler, the frame and the hiding are gone with it.
  lock.gotoAndStop(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(lock["dial"].frame(), 1);
  EXPECT_TRUE(!lock["dial"].isButton() && lock["dial"].visible());
}

TEST_F(Timeline, AScriptMayRemoveEverythingAroundIt) {
  const int ending = timeline("ending", 9);
  timeline("game", 1, {{"a", ending}, {"b", ending}});
  Clip& game = show();
  Clip& a = game["a"];
  a.onFrame(2, [&] {
    game.remove();
    // The script goes on after its clip was removed. These calls must be harmless and start
    // nothing, and b, due at the same moment, must not run its script either.
    a.gotoAndPlay(5);
    a.after(1ms, note("timer"));
  });
  a.onFrame(5, note("a"));
  game["b"].onFrame(2, note("b"));
  a.play();
  game["b"].play();
  stage.advance(1s);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(stage.top().children(), IsEmpty());
}

TEST_F(Timeline, NamesTheFileOfWhatTheArtLacks) {
  timeline("lock", 2);
  Clip& lock = show();
  const auto names = [](const char* what) {
    return ThrowsMessage<ArtFault>(AllOf(HasSubstr("test.clip:1"), HasSubstr(what)));
  };
  EXPECT_THAT([&] { lock["d1"]; }, names("'d1'"));
  EXPECT_THAT([&] { lock.gotoAndStop("end"); }, names("'end'"));
  EXPECT_THAT([&] { lock.stopAt(3); }, names("frame 3"));
  EXPECT_THROW(library.pack("missing"), ArtFault);
}

TEST_F(Timeline, TheSceneLeavesOutWhatAFullPictureCovers) {
  const int backdrop = add({.kind = Symbol::Kind::picture, .picture = {.box = kStageRect, .opaque = true}});
  timeline("view", 1, {{"far", backdrop}, {"near", backdrop}});
  Clip& near = show()["near"];
  EXPECT_THAT(stage.scene(), SizeIs(1));
  // A half transparent picture no longer covers what lies behind, so both are drawn.
  near.setAlpha(0.5);
  EXPECT_THAT(stage.scene(), SizeIs(2));
}

}  // namespace
}  // namespace fivedoors
