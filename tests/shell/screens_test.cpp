/*
 * Follows the app from the splash through title, chooser and loading into the games and back, and
 * checks frames and events at set moments. Time moves by the waits of the run, so the checks just
 * before and just after a change pin down when it happens. Raw points are used where a tap by name
 * would throw or would hide whether press or release did the work.
 */
#include "tests/shell/launch.h"

namespace fivedoors {
namespace {

TEST(Screens, TheSplashPlaysForFourSecondsAndTheButtonsActAtTheTouch) {
  Launch run;
  run.wait(4100ms);
  EXPECT_EQ(run.root().frame(), 1);
  run.wait(100ms);
  EXPECT_EQ(run.root().frame(), 2);

  for (const char* button : {"play_btn", "next_btns"}) {
    const int before = run.root().frame();
    const Point point = tapPoint(run.root(), button).value();
    // The page changes at the press, before any release, and the release then lands on the next
    // page, where it must do nothing.
    run.driver.press(point);
    EXPECT_EQ(run.root().frame(), before + 1);
    run.driver.release(point);
  }
  EXPECT_EQ(run.root().label(), "main");
  EXPECT_THAT(run.heard(), IsEmpty());
  for (const char* dialog : {"popUp", "HomeMc", "watch_vid", "load_mc"}) EXPECT_FALSE(run.shows(dialog));
}

TEST(Screens, LinksOpenOncePerTap) {
  Launch run;
  run.toTitle();
  run.touch("more_btn");
  // Opens the privacy link at the press, although the release comes far away from it.
  run.driver.press(Point{742, 448});
  run.driver.release(Point{400, 10});
  run.touch("play_btn");
  run.touch("more_btn");
  EXPECT_THAT(run.heard(), ElementsAre("link maker", "link privacy", "link maker"));

  run.toPlay();
  run.toFinalPage();
  run.wait(3s);
  run.heard();
  run.touch("more_btn");
  EXPECT_THAT(run.heard(), ElementsAre("link maker"));
}

TEST(Screens, QuitIsOnTheTitleAndTheChooserButNotInAGame) {
  Launch run;
  run.toTitle();
  EXPECT_TRUE(run.reaches("okBtn"));
  run.toPlay();
  EXPECT_FALSE(run.reaches("okBtn"));
  run.tap("hm_btn");
  run.tap("hmeyes_Btn");
  // Leaving the game for the chooser is not quitting; that takes the button touched next.
  EXPECT_FALSE(run.device.quitRequested());
  run.touch("okBtn");
  EXPECT_TRUE(run.device.quitRequested());
}

TEST(Loading, TheFirstChoiceLoadsAndItsTitlePageIsDeafForAMoment) {
  Launch run;
  run.toChooser();
  // Looked up before the first choice and tapped as a bare point, since touch() would throw if
  // loading has made the button unreachable.
  const Point other = tapPoint(run.root(), "m5").value();
  run.touch("m3");
  run.driver.tap(other);
  // Loading ends between 3300 and 3340 ms after the choice, and the second tap must not have
  // changed which game arrives.
  run.wait(3300ms);
  EXPECT_EQ(run.slot(), 0);
  run.wait(40ms);
  ASSERT_EQ(run.slot(), 3);
  EXPECT_EQ(run.game().clip.label(), "playpage");
  EXPECT_FALSE(run.reaches("play_btn"));
  run.wait(100ms);
  EXPECT_TRUE(run.reaches("play_btn"));
  EXPECT_FALSE(run.reaches("loadbtn")) << "nothing is saved";
}

TEST(Loading, ItWaitsInTheBackgroundOnlyOnArm) {
  for (const bool arm : {true, false}) {
    Launch run({.processor = arm ? "ARM" : "x86"});
    run.toChooser();
    run.touch("m2");
    run.act("background");
    run.wait(10s);
    ASSERT_EQ(run.slot(), arm ? 0 : 2);
    if (arm) {
      // The loading animation has run on to frame 201 in the background, but the game is entered
      // only after the return.
      EXPECT_EQ(run.root()["red2.load_mc"].frame(), 201);
    }
    run.act("foreground");
    run.wait(200ms);
    EXPECT_EQ(run.slot(), 2);
  }
}

TEST(Loading, NextGameLeadsThroughAllFiveAndBackToTheChooser) {
  Launch run;
  run.toGame(1);
  for (int slot = 1; slot <= kSlots; ++slot) {
    ASSERT_EQ(run.slot(), slot);
    EXPECT_EQ(run.game().plan.pack, "game" + std::to_string(slot));
    run.toPlay(slot);
    run.tap("walk_btn");
    run.tap("vid_Btn");
    EXPECT_THAT(run.heard(), Contains("link walk" + std::to_string(slot)));
    run.toFinalPage();
    // Frame 2 is for the last game, which has no next one and leads back to the chooser.
    EXPECT_EQ(run.game().clip["NextLev"].frame(), slot < kSlots ? 1 : 2) << "its label";
    run.touch("NextLev");
    // Long enough for the next game to load; the top of the loop then checks that it is the right
    // one.
    run.wait(4s);
  }
  EXPECT_EQ(run.slot(), 0);
  // The last game's clip must be gone from its holder, not just hidden.
  EXPECT_THAT(run.root()["red"].children(), IsEmpty());
  run.toGame(2);
  EXPECT_EQ(run.slot(), 2);
}

}  // namespace
}  // namespace fivedoors
