// The launcher's dealings with the advert and rating services.
#include "tests/shell/launch.h"

namespace fivedoors {
namespace {

using testing::IsSupersetOf;

// The log is compared as whole strings, so these texts must match what the launcher writes
// character by character, spelling included.
constexpr const char* kPreloading = "[Ads] Preoading interstitial..";
constexpr const char* kWaiting = "[Ads] Waiting for interstitial to preload.";
constexpr const char* kFailed = "[Ads] ERROR receiving ad, reason: 'No advert to be had'";
constexpr const char* kRatingPage = "[Ads] Showing ratings page now...";

TEST(Unsupported, TheCallsOnlyLog) {
  Launch run;
  // Reading the log also empties it. This call drops what start-up wrote, so that the list below
  // holds just what the later steps cause.
  run.logged();
  run.toTitle();
  run.touch("rateBtn");
  run.toGame();
  run.tap("mute_btn");
  run.tap("mute_bg.rateBtn");
  EXPECT_THAT(
      run.logged(),
      ElementsAre(kPreloading, "[Ads] Can't load right now- did you wait for the old interstitial to finish?",
                  kRatingPage, kRatingPage));
  EXPECT_EQ(run.app.stage().top().children().size(), 1) << "nothing lies above the launcher";
}

TEST(Interstitial, ItIsShownWhileAGameLoadsAndThenLoadedAgain) {
  Launch run({.standIns = true});
  run.logged();
  run.toChooser();
  run.wait(1s);
  EXPECT_THAT(run.logged(), ElementsAre(kPreloading, kWaiting, "[Ads] ->display smart banner.",
                                        "[Ads] Requested show smart banner.",
                                        "[Ads] Received ad:true:800x480", "[Ads] Received ad:false:320x50"));
  EXPECT_TRUE(run.shows("banner"));

  run.toGame();
  // The interstitial covers the loading game, so no tap gets through to the play button until the
  // advert is dismissed.
  EXPECT_FALSE(run.reaches("play_btn"));
  run.tap("interstitial.advert");
  run.tap("interstitial.close");
  // The list is exact in order and number. Its last two lines show that closing the advert at once
  // requests the next one.
  EXPECT_THAT(run.logged(),
              ElementsAre("[Ads] Showing preloaded interstitial.", "[Ads] Screen Presented.",
                          "[Ads] Leave Application.", "[Ads] Screen Dismissed.", kPreloading, kWaiting));
  EXPECT_TRUE(run.reaches("play_btn"));
}

TEST(Interstitial, ItIsHeldBackWithoutANetworkAndTheBannerReturnsWithIt) {
  Launch run({.standIns = true});
  run.toChooser();
  run.wait(1s);
  run.touch("m1");
  run.act("offline");
  run.wait(4s);
  EXPECT_EQ(run.slot(), 1);
  EXPECT_FALSE(run.shows("interstitial"));
  run.logged();
  // The second event reports a network that is already back. It must add nothing, so the banner is
  // requested once and not twice.
  run.act("online");
  run.act("online");
  EXPECT_THAT(run.logged(),
              ElementsAre("[Ads] ->display smart banner.", "[Ads] Requested show smart banner."));
}

TEST(Failing, RequestsAreRepeatedWithoutSpinningAndTheGameLoads) {
  Launch run({.standIns = true});
  run.setFailing(true);
  run.toTitle();
  EXPECT_THAT(run.logged(), Contains("Request Not Filled: walkthrough").Times(4));
  // One failure and one new request fit into these 250 milliseconds. A launcher that asked again
  // without a pause would log more.
  run.wait(250ms);
  EXPECT_THAT(run.logged(), ElementsAre(kFailed, kPreloading, kWaiting));

  run.toGame();
  const std::vector<std::string> loading = run.logged();
  EXPECT_THAT(loading, Contains("[Ads] The interstitial is not yet preloaded!"));
  EXPECT_THAT(loading, Not(Contains("[Ads] ->ad destroyed"))) << "no banner is replaced outside play";

  run.toPlay();
  run.wait(10min);
  EXPECT_THAT(run.logged(), Contains(kFailed).Times(testing::Lt(10)));
}

TEST(Failing, ABannerThatFailsInPlayIsReplacedFiftyMillisecondsLater) {
  Launch run({.standIns = true});
  run.toPlay();
  run.wait(1s);
  run.logged();
  run.setFailing(true);
  // Steps by single milliseconds so that the clock stops right where the banner vanishes. From
  // there 49 ms must bring no new request and the 50th must bring it. The limit of 31,000 steps,
  // or 31 seconds, keeps a banner that stays up from hanging the test.
  for (int step = 0; step < 31'000 && run.shows("banner"); ++step) run.wait(1ms);
  run.wait(49ms);
  EXPECT_THAT(run.logged(), ElementsAre(kFailed, "[Ads] ->ad destroyed"));
  run.wait(1ms);
  EXPECT_THAT(run.logged(),
              ElementsAre("[Ads] ->display ad bottom center...", "[Ads] Requested show ad bottom center."));
  run.setFailing(false);
  run.wait(1s);
  EXPECT_TRUE(run.shows("banner"));
}

TEST(Video, EachEventLeavesItsTraceAndAnExpiringAdvertStillPlays) {
  Launch run({.standIns = true});
  run.toPlay();
  run.tap("walk_btn");
  // Waits long enough for the loaded advert to report that it expires. The taps below then show
  // that it can still be opened.
  run.wait(31min);
  EXPECT_THAT(run.logged(), Contains("Ad Expiring: walkthrough"));
  for (const char* button : {"vid_Btn", "video.advert", "video.buy", "video.close"}) run.tap(button);
  EXPECT_THAT(run.logged(),
              ElementsAre("Ad Opened: walkthrough", "Ad Clicked: walkthrough", "Left App: walkthrough",
                          "On IAP: walkthrough", "Ad Closing: walkthrough"));
}

TEST(Rating, ThePromptComesAtEveryThirdLaunchUntilItIsSettled) {
  const struct {
    const char* button;
    const char* label;
    const char* line;
    bool asksAgain;
  } answers[] = {
      {"rate", "Rate Now", "[Ads] User did rate!", false},
      {"later", "Ask Me Later", "[Ads] user declined to rate.", true},
      {"never", "Don't ask again", "[Ads] user will never rate!", false},
  };
  for (const auto& [button, label, line, asksAgain] : answers) {
    // One folder serves all six launches of an answer, so the launch count and the answer carry
    // over from run to run. The next answer starts with an empty folder.
    const ScratchFolder data;
    for (int launch = 1; launch <= 6; ++launch) {
      SCOPED_TRACE(testing::Message() << button << ", launch " << launch);
      Launch run({.standIns = true, .data = data.path()});
      run.wait(1s);
      // With "later" the prompt is due at launches 3 and 6, with the other two answers at 3 alone.
      // The check is fatal because the lines below look inside the prompt.
      ASSERT_EQ(run.shows("ratingPrompt"), launch == 3 || (launch == 6 && asksAgain));
      if (launch != 3) continue;
      EXPECT_EQ(run.app.stage().top()["ratingPrompt"][button]["label"].text(), label);
      run.tap(button);
      EXPECT_THAT(run.logged(), IsSupersetOf({"[Ads] Prompt is showing", line}));
      EXPECT_EQ(run.shows("ratingPage"), button == std::string("rate"));
    }
  }
}

TEST(Rating, ThePromptNeedsANetwork) {
  Launch run({.standIns = true});
  run.act("offline");
  // The start and these two events count as three launches, so the prompt is due and the missing
  // network is what holds it back.
  run.device.raise(DeviceEvent::invoked);
  run.device.raise(DeviceEvent::invoked);
  run.wait(1s);
  EXPECT_FALSE(run.shows("ratingPrompt"));
  EXPECT_THAT(run.logged(), Contains("[Ads] Prompt could not be shown (internet connection?)"));
}

}  // namespace
}  // namespace fivedoors
