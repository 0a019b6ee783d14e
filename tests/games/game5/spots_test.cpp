/*
 * Plays single spots of one game and checks what they do with objects, animations and saved games.
 * Most tests bring the game up to a named step, go to the place and act there, then look at the
 * flags, the objects held and the clips. Where timing matters they use play.touch and waits on the
 * driver, which leave an animation running, and settle lets it finish. Several tests save and
 * resume halfway, to show that the state is neither lost nor doubled.
 */
#include "frame/kinds/zoom_chooser.h"
#include "tests/games/game5/marsh.h"

namespace fivedoors::game5 {
namespace {

TEST_F(Marsh, TheSnapperBarsTheWayAndTheRopeUntilItsJawsAreProppedOpen) {
  // The second attempt shows that being turned back once does not clear the way.
  for (int attempt = 0; attempt < 2; ++attempt) {
    play.touch("Right_btn");
    // Checked before settle, while the answer to the touch is still running.
    EXPECT_TRUE(play.game().clip.locked());
    player().settle();
    EXPECT_EQ(play.game().clip.label(), "main");
  }
  EXPECT_FALSE(reaches("m3"));

  player().solveUpTo("rope_taken");
  player().backOut();
  EXPECT_TRUE(reaches("m3"));
  player().tap("Right_btn");
  EXPECT_EQ(play.game().clip.label(), "f1");
}

TEST_F(Marsh, NothingElseAnswersWhileASlotOpens) {
  player().solveUpTo("rope_taken");
  player().backOut();
  // All three points are looked up before the first tap, while each can still be reached. They are
  // then tapped through the driver without settling in between, so the second and third fall while
  // the first slot opens.
  const std::array taps{*player().pointOf("m1"), *player().pointOf("m5"), *player().pointOf("Right_btn")};
  for (const Point point : taps) play.driver().tap(point);
  player().settle();
  EXPECT_EQ(play.game().clip.label(), "main");
  // One thing is open, from the first tap, and the slot of m5 still stands on its first frame.
  EXPECT_EQ(my().TopCount, 1);
  EXPECT_EQ(play.game().clip["dd.dor.m5"].frame(), 1);
}

TEST_F(Marsh, TheAnimalsStayInSightAfterInputHasComeBack) {
  player().go({"main", 4});
  play.touch("shutters.w1");
  // Input is off at 700 ms and back by 900 ms, with the flag set by then. The leaves may go on
  // moving long after that, so the end of their clip is looked for only after ten more seconds.
  play.driver().wait(700ms);
  EXPECT_TRUE(play.game().clip.locked());
  play.driver().wait(200ms);
  EXPECT_FALSE(play.game().clip.locked());
  EXPECT_TRUE(my().animals_seen);

  play.driver().wait(10s);
  const Clip& leaves = player().clip("leaves");
  EXPECT_EQ(leaves.frame(), leaves.frames());
}

TEST_F(Marsh, AViewShowsWhatItsCloseUpsHoldUntilItIsTaken) {
  struct Lying {
    std::string step;
    Where closeUp;
    std::string inView;
  };
  const std::array lying{Lying{"oil_taken", {"f1", 3}, "m3.sk"}, Lying{"stick_taken1", {"f3", 2}, "m2.sk"}};
  // Enters the view afresh and looks for the object there, not in the close-up. A clip that cannot
  // be found throws Stuck, which counts as out of sight just as a hidden one does.
  const auto inSight = [this](const Lying& thing) {
    player().backOut();
    player().go({thing.closeUp.view});
    try {
      return player().clip(thing.inView).showing();
    } catch (const Stuck&) {
      return false;
    }
  };
  for (const Lying& thing : lying) {
    player().solveUpTo(thing.step);
    EXPECT_TRUE(inSight(thing)) << thing.step;
    player().go(thing.closeUp);
    player().tap("sk");
    player().settle();
    EXPECT_FALSE(inSight(thing)) << thing.step;
  }
  play.saveAndResume();
  for (const Lying& thing : lying) EXPECT_FALSE(inSight(thing)) << thing.step << " after a resume";
}

TEST_F(Marsh, TheKnifeStaysInItsBlockBehindTheCloseUpsUntilItIsTaken) {
  const std::array closeUps{Where{"f3", 3}, Where{"f3", 6}};
  // Reopens the close-up and looks at the picture of the view that it enlarges: slot 3 is the
  // child m3 of the chooser's clip, and its knife must match what has been taken.
  const auto knifeBehind = [this](const Where& closeUp) {
    reopen(closeUp);
    return player().behaviour<ZoomChooser>().clip.child("m", closeUp.slot)["knife"].showing();
  };
  player().solveUpTo("knife_taken");
  for (const Where& closeUp : closeUps) EXPECT_TRUE(knifeBehind(closeUp)) << closeUp.slot;
  player().backOut();
  player().go({"f3"});
  player().tap("knife.sk");
  player().settle();
  ASSERT_TRUE(my().knife_taken);
  for (const Where& closeUp : closeUps) EXPECT_FALSE(knifeBehind(closeUp)) << closeUp.slot;
  play.saveAndResume();
  for (const Where& closeUp : closeUps)
    EXPECT_FALSE(knifeBehind(closeUp)) << closeUp.slot << " after a resume";
}

TEST_F(Marsh, TheSnakeAndTheBearLeaveOnceAndDoNotHoldThePlayerUp) {
  struct Beast {
    std::string step;
    Where where;
    int bait;
    std::string_view exit;
    // The wait after the touch, by the end of which input must be back although the exit is still
    // playing.
    Duration inputOff;
  };
  for (const Beast& beast : {Beast{"smoke_hitted", {"f3", 6}, Object::smoke, "flight", 900ms},
                             Beast{"honey_hitted", {"f4", 2}, Object::honey, "bear", 1200ms}}) {
    SCOPED_TRACE(beast.step);
    player().solveUpTo(beast.step);
    player().go(beast.where);
    player().select(beast.bait);
    play.touch("w1");
    play.driver().wait(beast.inputOff);
    EXPECT_FALSE(play.game().clip.locked());
    EXPECT_TRUE(player().clip(beast.exit).playing());

    // On a second visit the exit stands on its first frame, so the beast does not leave again.
    reopen(beast.where);
    EXPECT_EQ(player().clip(beast.exit).frame(), 1);
  }
}

TEST_F(Marsh, TheJugComesBackOnceEvenIfTheGameIsSavedWhileTheLilyBlooms) {
  player().solveUpTo("water_hitted");
  player().go({"f2", 2});
  player().select(Object::water);
  play.touch("w1");
  // The save falls between the touch and the jug's return: the assertion makes sure that the jug
  // is not yet held.
  play.driver().wait(300ms);
  ASSERT_FALSE(holds(Object::returnedJug));
  play.saveAndResume();
  player().settle();
  reopen({"f2", 2});
  // Counting catches both a jug that was lost with the save and one that was handed out again by
  // the resume or the reopening.
  EXPECT_EQ(std::ranges::count(play.game().array, Object::returnedJug), 1);

  player().solveUpTo("smoke_taken");
  // By now the jug has been used up. Marking the fly as not taken and opening the place again must
  // not bring the jug back.
  my().fly_taken = false;
  reopen({"f2", 2});
  EXPECT_FALSE(holds(Object::returnedJug));
}

TEST_F(Marsh, TheAxeClosesItsCloseUpAndOpensTheWay) {
  player().solveUpTo("axe_hitted");
  player().go({"f2"});
  EXPECT_FALSE(reaches("Right_btn"));
  player().go({"f2", 5});
  player().apply(Object::axe, "w1");
  // Nothing was backed out of, so the axe itself closed the close-up.
  EXPECT_EQ(my().TopCount, 0);
  EXPECT_TRUE(reaches("Right_btn"));
  EXPECT_FALSE(reaches("m5"));
}

TEST_F(Marsh, TheBeesStingWithoutTheFireStick) {
  player().solveUpTo("firestick_hitted");
  player().go({"f2", 3});
  player().select(Object::fly);
  play.touch("w1");
  EXPECT_TRUE(player().clip("bee").playing());
  player().settle();
  EXPECT_FALSE(my().firestick_hitted);
  EXPECT_TRUE(holds(Object::fly));
}

TEST_F(Marsh, HoneyComesOnlyIntoTheGlassWhichStaysWhereItWasPut) {
  player().solveUpTo("glassbot_hitted1");
  player().go({"f2", 3});
  player().tap("w2");
  player().apply(Object::glassContent, "w2");
  // Neither the tap before the glass was there nor the putting of the glass brings the honey.
  // After the reopening the glass is still in place, on frame 2 of kk, and the next tap makes sk
  // reachable.
  EXPECT_FALSE(my().honey_came);
  reopen({"f2", 3});
  EXPECT_EQ(player().clip("kk").frame(), 2);
  player().tap("w2");
  EXPECT_TRUE(reaches("sk"));
}

TEST_F(Marsh, TheOilNeedsItsNoteReadAndUsesItUp) {
  player().solveUpTo("oil_hitted1");
  player().go({"f4"});
  // The unread round comes first, because the other one uses up the oil and the note. EXPECT_NE
  // with a bool means that both are held while read is false and gone once it is true.
  for (const bool read : {false, true}) {
    my().paper_seen = read;
    player().apply(Object::oilContent, "w1");
    EXPECT_EQ(my().oil_hitted1, read);
    EXPECT_NE(holds(Object::oilContent), read);
    EXPECT_NE(holds(Object::paper2), read);
  }
}

TEST_F(Marsh, TheSmokeChainNeedsItsRecipeAndItsOrder) {
  player().solveUpTo("process_seen");
  player().go({"f3", 3});
  // None of these may be accepted yet, and a refused object stays with the player.
  for (const int object : {Object::bucket, Object::flower, Object::waterBucket, Object::returnedJug}) {
    player().apply(object, "w2");
    EXPECT_TRUE(holds(object)) << object;
  }
  player().solveUpTo("smoke_hitted");
  // The recipe outlasts the smoke and is gone by the time of redstone_taken1.
  EXPECT_TRUE(holds(Object::paper1));
  player().solveUpTo("redstone_taken1");
  EXPECT_FALSE(holds(Object::paper1));
}

TEST_F(Marsh, AnExaminedObjectLeavesWithTheLastOfItsContents) {
  player().solveUpTo("light_taken");
  player().tap("sk1");
  EXPECT_TRUE(holds(Object::bag));
  player().tap("sk");
  EXPECT_FALSE(holds(Object::bag));
  // The page stays up even though the object it showed is no longer held.
  EXPECT_TRUE(play.game().pageShows());
}

TEST_F(Marsh, TheBridgeTakesBothThreadsOrNone) {
  player().solveUpTo("thread_hitted1");
  EXPECT_FALSE(reaches("c2"));
  player().tap("c1");
  for (const int threads : {1, 2}) {
    // Sets the number of threads directly. One is refused and leaves the flag unset, two are taken
    // together.
    my().IconCount2 = threads;
    player().apply(Object::thread, "ww");
    EXPECT_EQ(my().thread_hitted1, threads == 2);
  }
  EXPECT_FALSE(holds(Object::thread));
  player().tap("ff");
  EXPECT_FALSE(reaches("c1"));
  EXPECT_TRUE(reaches("c2"));
}

TEST_F(Marsh, TheLastStoneLeavesTheBarEmptyAndAGameSavedThenEndsWhenTheExitIsClosed) {
  player().solveUpTo("green_hitted2");
  player().select(Object::greenStone);
  // A touch without settling, so the save below is made while the last stone is still being put
  // in.
  play.touch("w2");
  EXPECT_THAT(play.game().array, testing::IsEmpty());
  play.saveAndResume();
  player().settle();
  EXPECT_EQ(my().TopCount, 2);
  player().tap("Down_btn");
  EXPECT_TRUE(play.game().onFinalPage());
}

}  // namespace
}  // namespace fivedoors::game5
