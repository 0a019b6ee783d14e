/*
 * Works through the oven, the dresser, the ladder and the gate of game 1, up to the ending that
 * the drawn bolt sets off. solveUpTo() plays on until just before the named flag would be set, and
 * the test makes the next moves itself. Results are read from the flags in my() and from the
 * frames, labels and positions of clips. Views and close-ups are entered again on purpose, because
 * what they show must be rebuilt from the flags.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using Bakehouse = OrchardPlay;

// A place is a view's label and the number of a close-up in it; a place without a number is the
// view itself.
constexpr Where kGate{"f4", 3};
constexpr Where kDresser{"f4", 4};
constexpr Where kOven{"f4", 5};

TEST_F(Bakehouse, TheOvenBakesNothingEmptyAndKeepsEachStage) {
  player().solveUpTo("bread_hit");
  EXPECT_FALSE(player().pointOf("rr"));
  player().apply(Object::bread, "mc.w1");
  // The close-up is opened again between the stages, so a stage that lived only in the open
  // close-up would be lost and the last label would not be reached.
  reopen(kOven);
  player().tap("rr");
  EXPECT_FALSE(my().breadknow);
  reopen(kOven);
  player().tap("rr");
  reopen(kOven);
  EXPECT_EQ(player().clip("mc").label(), "a7");
}

TEST_F(Bakehouse, EachDiscGoesToItsOwnSocketAndTheFourthOpensTheDresser) {
  player().solveUpTo("round1_hit");
  player().go(kDresser);
  // Starts with the third disc, to show that a socket goes by the disc and not by the order of
  // fitting.
  player().apply(Object::round3, "mc.w1");
  EXPECT_TRUE(my().round3_hit);
  EXPECT_FALSE(my().round1_hit);
  for (const int disc : {Object::round4, Object::round1}) player().apply(disc, "mc.w1");
  // Three discs out of four must not open it.
  EXPECT_FALSE(my().round_hit);
  player().apply(Object::round2, "mc.w1");
  player().tap("yellow_2");
  player().tap("yellow_1");
  EXPECT_EQ(play.game().pannals.icon(Object::yellow)["gtxt"].text(), "2");
}

TEST_F(Bakehouse, TheLadderStaysUntilTheLockIsTaken) {
  player().solveUpTo("lock_taken");
  player().go({"f4"});
  EXPECT_FALSE(player().pointOf("ll"));
  EXPECT_FALSE(opens(kGate));
}

TEST_F(Bakehouse, TheGateGlintsOnlyOnceItsLockIsInHand) {
  player().solveUpTo("lock_taken");
  player().go({"f4"});
  // The glint has three states: frame 1 before the lock is in hand, 2 while it is, and 3 once it
  // has been used.
  EXPECT_EQ(player().clip("m3.look").frame(), 1);
  player().solveUpTo("laddermove");
  visit("f4");
  EXPECT_EQ(player().clip("m3.look").frame(), 2);
  player().solveUpTo("lockopen");
  // Leaves and returns, so that the view is set up again from the flags.
  visit("f2");
  visit("f4");
  EXPECT_EQ(player().clip("m3.look").frame(), 3);
}

TEST_F(Bakehouse, TheLadderSpringsBackFromAShortDragAndStaysWhereALongOneLeavesIt) {
  player().solveUpTo("laddermove");
  player().go({"f4"});
  const Point start = player().clip("ll").position();
  // Too short a drag: the ladder must return exactly to its start and leave the gate blocked.
  dragLadder(player(), 20);
  EXPECT_EQ(player().clip("ll").x(), start.x);
  EXPECT_FALSE(opens(kGate));

  dragLadder(player(), kLadderAside);
  EXPECT_TRUE(my().ladder2);
  EXPECT_TRUE(opens(kGate));
  play.saveAndResume();
  // The resting place survives the resume, and the ladder can no longer be gripped.
  EXPECT_EQ(player().clip("ladder").x(), start.x + 102);
  EXPECT_FALSE(player().pointOf("ll"));
}

TEST_F(Bakehouse, TheLadderFollowsTheFingerAndTheUpArrowStaysAtItsTop) {
  player().solveUpTo("laddermove");
  player().go({"f4"});
  const Clip& ladder = player().clip("ladder");
  const Clip& arrow = play.game().clip["Up_btn"];
  const Point start = ladder.position();
  // Grips the ladder 40 above its own position. It must move by as much as the finger does, not
  // jump to the finger.
  const Point finger = start - Point{0, 40};
  play.driver().press(finger);
  play.driver().move(finger + Point{-10, 10});
  play.driver().wait(100ms);
  EXPECT_EQ(ladder.position(), (start + Point{-10, 10}));
  play.driver().release(finger + Point{-10, 10});
  play.driver().wait(500ms);
  EXPECT_EQ(ladder.position(), start);
  EXPECT_EQ(arrow.x(), start.x);

  // A flick takes it aside at the height where the finger left it.
  play.driver().press(finger);
  play.driver().move({20, finger.y - 60});
  play.driver().wait(500ms);
  EXPECT_EQ(ladder.position(), (start - Point{117, 60}));
  EXPECT_EQ(arrow.x(), start.x - 117);
  // The arrow rides on top of the ladder but is held at 132 or below on the stage, however high
  // the ladder is lifted.
  EXPECT_GE(arrow.y(), 132);

  // The house's door has its arrow where it always was, and the ladder comes back standing on the floor.
  visit("f2");
  // Both views use the same arrow clip, so its shift must be undone on leaving and applied again
  // on return. Of the ladder only the sideways shift of 117 is kept; the lift of 60 is not.
  EXPECT_EQ(arrow.x(), start.x);
  visit("f4");
  EXPECT_EQ(player().clip("ladder").position(), (start - Point{117, 0}));
  EXPECT_EQ(arrow.x(), start.x - 117);
}

TEST_F(Bakehouse, TheBoltMustBeDrawnInOneGo) {
  player().solveUpTo("lockopen");
  // Each attempt stops 6 short. The bolt must slide back to frame 1 in between, so that two
  // partial pulls do not add up to a full one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    drawBolt(player(), kFullBolt - 6);
    EXPECT_EQ(player().clip("mc.mc").frame(), 1);
  }
  EXPECT_FALSE(my().lockopen);
}

// Begins each test at the moment the bolt has been drawn, before any of the ending has played.
class Ending : public OrchardPlay {
 protected:
  Ending() {
    player().solveUpTo("lockopen");
    drawBolt(player(), kFullBolt);
  }

  // Expects the ending to be running with input locked after 2 s and to have reached the final
  // page after 5 s, counted from the call.
  void expectItToPlayOut() {
    play.driver().wait(2s);
    EXPECT_TRUE(player().clip("gg").playing());
    EXPECT_TRUE(play.game().clip.locked());
    play.driver().wait(3s);
    EXPECT_TRUE(play.game().onFinalPage());
    EXPECT_TRUE(player().pointOf("again_btn"));
  }
};

TEST_F(Ending, FollowsTheBoltWithTheCountdownStopped) {
  const double countdown = play.game().timeCnt;
  // Longer than a second, so a countdown still running would have changed.
  play.driver().wait(1100ms);
  EXPECT_EQ(play.game().timeCnt, countdown);
  EXPECT_TRUE(play.game().gameStatus);
  EXPECT_EQ(player().behaviour<ZoomChooser>().clip.children().back()->name(), "m3");
  expectItToPlayOut();
}

TEST_F(Ending, FollowsAlthoughTheCloseUpIsClosed) {
  play.touch("cls");
  expectItToPlayOut();
}

TEST_F(Ending, FollowsAResumeFromBeforeTheGateSwings) {
  // Saves at once, with no time passed since the bolt, so the resume has to start the ending by
  // itself.
  play.saveAndResume();
  expectItToPlayOut();
}

TEST_F(Ending, FollowsAResumeFromItsMiddle) {
  play.driver().wait(2s);
  play.saveAndResume();
  expectItToPlayOut();
}

}  // namespace
}  // namespace fivedoors::game1
