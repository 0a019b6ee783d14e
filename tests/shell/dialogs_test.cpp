/*
 * Opens the home, sound and walkthrough dialogs in a running game and checks what they cover, halt
 * and send to the device. Events are read with heard(), which empties the record, so each
 * expectation covers what happened since the previous read. Where a test looks at a moment within
 * a panel's move it uses touch(), because tap() waits until the move is over.
 */
#include "tests/shell/launch.h"

namespace fivedoors {
namespace {

// Music first, then effects; frame 1 shows a switch that is on and frame 2 one that is off.
std::pair<int, int> switches(const Launch& run) {
  return {run.root()["mute_bg.bg_snd"].frame(), run.root()["mute_bg.e_snd"].frame()};
}

TEST(HomeDialog, LeavingBeforePlayKeepsTheSavedGame) {
  Launch run;
  run.toPlay();
  run.wait(1s);
  // Both visits leave from the title page with a score of 0, which must not replace the 7 points
  // saved after one second of play.
  for (int visit = 0; visit < 2; ++visit) {
    run.tap("hm_btn");
    EXPECT_FALSE(run.reaches("mute_btn"));
    run.heard();
    run.tap("hmeyes_Btn");
    EXPECT_THAT(run.heard(), ElementsAre("silence"));
    EXPECT_EQ(run.slot(), 0);
    run.toGame();
  }
  run.tap("hm_btn");
  run.tap("hmeno_Btn");
  // Answering no closes the dialog, but play has not begun, so the countdown must not start.
  EXPECT_FALSE(run.app.stage().clock().running(run.game().gid));
  run.touch("loadbtn");
  EXPECT_EQ(run.game().score, 7);
}

TEST(SoundPanel, ItTakesNoTapWhileItMoves) {
  Launch run;
  run.toPlay();
  run.touch("mute_btn");
  EXPECT_TRUE(run.root().locked());
  run.wait(1ms);
  EXPECT_EQ(run.root()["mute_bg"].y(), 0);
  EXPECT_FALSE(run.reaches("hm_btn"));
  run.touch("mute_bg.cls");
  // Closing takes 20 ms: after 19 the panel still covers the home button, and after one more it is
  // parked at -650.
  run.wait(19ms);
  EXPECT_FALSE(run.reaches("hm_btn"));
  run.wait(1ms);
  EXPECT_EQ(run.root()["mute_bg"].y(), -650);
  EXPECT_TRUE(run.reaches("hm_btn"));
}

TEST(SoundPanel, MusicAndEffectsSwitchApart) {
  Launch run;
  run.toPlay();
  run.tap("mute_btn");
  run.tap("e_snd");
  run.game().playSound("object");
  EXPECT_THAT(run.heard(), IsEmpty());
  EXPECT_EQ(switches(run), std::pair(1, 2));

  run.tap("e_snd");
  run.tap("bg_snd");
  run.game().playSound("object");
  EXPECT_EQ(switches(run), std::pair(2, 1));
  run.tap("bg_snd");
  // Switching the effects back on sends nothing itself; the music's switch sends "silence" and
  // then "music", with the sound between them.
  EXPECT_THAT(run.heard(), ElementsAre("silence", "sound object", "music"));
}

TEST(SoundPanel, ItsSwitchesFollowAGameThatTurnedItsSoundBackOn) {
  Launch run;
  run.toPlay();
  // Switches both off, then closes and reopens the panel to see that it remembers.
  for (const char* button : {"mute_btn", "bg_snd", "e_snd", "mute_bg.cls", "mute_btn"}) run.tap(button);
  EXPECT_EQ(switches(run), std::pair(2, 2));
  run.tap("mute_bg.cls");
  run.toFinalPage();
  run.tap("again_btn");
  run.tap("mute_btn");
  EXPECT_EQ(switches(run), std::pair(1, 1));
}

TEST(Walkthrough, AnAdvertComesBeforeTheLinkOnceForEachVisitToAGame) {
  Launch run({.processor = "x86", .standIns = true});
  // The second round shows that leaving the game makes an advert due again.
  for (int visit = 0; visit < 2; ++visit) {
    run.toPlay(4);
    run.tap("walk_btn");
    run.tap("vid_Btn");
    run.wait(5s);
    EXPECT_TRUE(run.shows("watch_vid"));
    // Five seconds of advert have passed without a tick of the score.
    EXPECT_EQ(run.game().score, 0);
    EXPECT_THAT(run.heard(), ElementsAre("silence"));

    run.tap("video.close");
    EXPECT_FALSE(run.shows("watch_vid"));
    EXPECT_THAT(run.heard(), ElementsAre("link walk4", "music"));
    run.wait(1s);
    EXPECT_EQ(run.game().score, 7);

    run.tap("walk_btn");
    run.tap("vid_Btn");
    EXPECT_FALSE(run.shows("video"));
    EXPECT_THAT(run.heard(), Contains("link walk4"));
    run.tap("hm_btn");
    run.tap("hmeyes_Btn");
  }
}

TEST(Walkthrough, WithoutALoadedAdvertTheLinkOpensAtOnce) {
  Launch run({.standIns = true});
  // Set before the game is entered, so that no advert is ready when the link is asked for.
  run.setFailing(true);
  run.toPlay(2);
  run.tap("walk_btn");
  run.tap("vid_Btn");
  EXPECT_FALSE(run.shows("watch_vid"));
  EXPECT_THAT(run.heard(), ElementsAre("silence", "link walk2"));
}

TEST(Walkthrough, NoAdvertStartsWhileTheNetworkIsLost) {
  Launch run({.standIns = true});
  run.toPlay();
  run.tap("walk_btn");
  // Goes to the device directly, since act("offline") would wait 10 ms and the pop-up would then
  // cover the button.
  run.device.setNetwork(false);
  run.touch("vid_Btn");
  EXPECT_FALSE(run.shows("video"));
  EXPECT_THAT(run.heard(), ElementsAre("silence"));
  run.act("online");
  run.tap("vid_Btn");
  EXPECT_TRUE(run.shows("video"));
}

}  // namespace
}  // namespace fivedoors
