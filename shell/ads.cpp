/*
 * Runs the app's root clip: a handler on each of its four frames sets up the parts that screen
 * needs, and buttons or the splash's end move it to the next. Once a game is shown, ListenerFun
 * joins that game's buttons to the same parts. startLauncher puts the clip on the stage with this
 * behaviour attached.
 */
#include "shell/ads.h"

namespace fivedoors {

namespace {

constexpr int kStartUp = 1;
constexpr int kTitle = 2;
constexpr int kInstructions = 3;
constexpr int kChooser = 4;

/// Attaches the handler if the screen shows such a button now.
void wire(Clip& screen, std::string_view button, std::string_view name, Action handler) {
  // A button that is not there is passed over, so one list of calls can serve screens and games
  // with different buttons.
  if (Clip* found = screen.find(button)) found->on(Event::click, name, std::move(handler));
}

}  // namespace

// The parts are handed references to each other, and members are built in the order the class
// declares them, not in the order of this list. loader_ receives *this before home_, network_ and
// lifecycle_ are built, so its constructor must not call back into the launcher.
Ads::Ads(Clip& root, Device& device, const Settings& settings, Services& services, MyVar& flags,
         GameMakers games)
    : Behaviour(root),
      shell_{root, device, settings, flags},
      adverts_(shell_, *services.ads),
      rating_(shell_, *services.rating),
      walkthrough_(shell_, timers_, *services.video),
      loader_(shell_, *this, std::move(games), timers_, adverts_, soundPanel_) {
  castSplashAndLinks();
  clip.onFrame(kStartUp, [this] { startUp(); });
  clip.onFrame(kTitle, [this] { titleScreen(); });
  clip.onFrame(kInstructions, [this] { instructionScreen(); });
  clip.onFrame(kChooser, [this] { chooser(); });
  adverts_.BannerAdsInit();
  rating_.RatePromptInit();
  walkthrough_.VideoAdsInit();
}

// These clips have no instance names: they act wherever the art places them.
void Ads::castSplashAndLinks() {
  clip.cast("splash", [this](Clip& splash) {
    splash.onFrame(1, [&splash] { splash.gotoAndPlay(2); });
    // The last frame is taken from the clip itself, so a splash of another length still leads to
    // the title.
    splash.onFrame(splash.frames(), [this] { clip.gotoAndStop(kTitle); });
  });
  clip.cast("privacy-link", [this](Clip& link) {
    link.on(Event::press, "PrivacyFun", [this] { shell_.device.openLink(shell_.settings.privacy_page_url); });
  });
  clip.cast("quit-dialog", [this](Clip& dialog) {
    dialog.onFrame(1, [this, &dialog] {
      dialog["okBtn"].on(Event::click, "okBtnFun", [this] { shell_.device.quit(); });
    });
  });
}

void Ads::startUp() {
  network_.setUp();
  walkthrough_.VideoAdRequestFun();
  lifecycle_.setUp();
}

void Ads::titleScreen() {
  // Asked for this early because showPendingInterstitial shows only an advert that has already
  // loaded and does not wait for one.
  adverts_.preloadInterstitialAd();
  clip["play_btn"].on(Event::press, "playNow1", [this] { clip.gotoAndStop(kInstructions); });
  wireLinkOuts(clip);
}

void Ads::instructionScreen() {
  clip["next_btns"].on(Event::press, "nxtpage1", [this] { clip.gotoAndStop(kChooser); });
  wireLinkOuts(clip);
}

void Ads::chooser() {
  walkthrough_.setUp();
  soundPanel_.setUp();
  home_.setUp();
  loader_.setUp();
  adverts_.showSmartBanner();
  network_.isConnectionOn();
}

void Ads::wireLinkOuts(Clip& screen) {
  wire(screen, "more_btn", "morebtn_fun", [this] { morebtn_fun(); });
  wire(screen, "rateBtn", "rtnpage", [this] { rating_.showRatingsPageNow(); });
}

void Ads::morebtn_fun() { shell_.device.openLink(shell_.settings.developer_page_url); }

// Needs a current game, as the pointer is used unchecked. It finds only the buttons present at the
// time of the call, so it has to run again when the game moves to a page with others. PlayTimers
// is given a callback to it for its own use.
void Ads::ListenerFun() {
  Clip& game = shell_.currentSWF->clip;
  wireLinkOuts(game);
  wire(game, "mute_btn", "muteFun", [this] { soundPanel_.muteFun(); });
  wire(game, "hm_btn", "nc_Fun", [this] { home_.nc_Fun(); });
  wire(game, "walk_btn", "walk_fun", [this] { walkthrough_.walk_fun(); });
  wire(game, "next_btns", "nxtpage", [this] { loader_.nxtpage(); });
  wire(game, "NextLev", "NextLev_fun", [this] { loader_.NextLev_fun(); });
  // On its frame 2 the resume button is greyed out.
  if (game.frame() == RoomGame::kTitlePage && game["loadbtn"].frame() == 1) {
    wire(game, "loadbtn", "loadbtn_fun", [this] { loader_.loadbtn_fun(); });
  }
  // If kSlots were 5, the games in slots 1 to 4 would put the button on frame 1 and the game in
  // slot 5 on frame 2.
  if (shell_.currentSWF->onFinalPage()) {
    timers_.hideCountdown();
    // On its frame 2 the button tells that it leads to the chooser.
    game["NextLev"].gotoAndStop(shell_.tmc < kSlots ? 1 : 2);
  }
}

Ads& startLauncher(Stage& stage, Device& device, const Settings& settings, Services& services, MyVar& flags,
                   GameMakers games) {
  // The callback captures by reference and moves `games` out, so it has to run once, within
  // attach. The last line relies on that too, since it dereferences the Ads that the callback
  // added.
  Clip& root = stage.top().attach(stage.library().pack("shell"), "Ads", {}, [&](Clip& clip) {
    clip.add<Ads>(device, settings, services, flags, std::move(games));
  });
  return *root.as<Ads>();
}

}  // namespace fivedoors
