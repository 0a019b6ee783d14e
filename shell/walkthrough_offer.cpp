/*
 * Leads from the offer to the current slot's video link, by way of a video advert if one is filled
 * and none has been seen in this game. walk_fun opens the offer and halts timers and sound, and
 * both buttons end in playVideo. Advert events keep RequestFilled and interstitialVideoAd current,
 * and the closing of an advert leads on to the walkthrough.
 */
#include "shell/walkthrough_offer.h"

#include <utility>

namespace fivedoors {

void WalkthroughOffer::VideoAdsInit() {
  if (!service_.supported()) return;
  service_.subscribe([this](const VideoEvent& event) { handleInterstitialEvent(event); });
  service_.configure({.required = true, .text = "0"}, shell_.settings.android_app_id,
                     shell_.settings.android_video_zone);
}

void WalkthroughOffer::VideoAdRequestFun() {
  RequestFilled = false;
  if (service_.supported()) service_.request(shell_.settings.android_video_zone);
}

void WalkthroughOffer::setUp() {
  offer().hide();
  offer()["vid_Btn"].on(Event::click, "videocall_Fun", [this] { answer(shell_.flags.yes_Clicked); });
  offer()["vidNo_Btn"].on(Event::click, "videoNo_Fun", [this] { answer(shell_.flags.no_Clicked); });
}

void WalkthroughOffer::walk_fun() {
  offer().show();
  shell_.flags.Hint_clicked = true;
  timers_.stop();
  shell_.device.stopSounds();
}

void WalkthroughOffer::answer(bool& clicked) {
  // The exchange returns the old value, so further clicks do nothing until the flag is cleared.
  if (!std::exchange(clicked, true)) playVideo();
}

void WalkthroughOffer::playVideo() {
  MyVar& flags = shell_.flags;
  // Clearing the yes at once lets the player click it again if the lost network keeps the advert
  // from showing.
  if (std::exchange(flags.yes_Clicked, false)) {
    if (flags.screenDismiss || !RequestFilled) {
      openWalkthrough();
    } else if (!shell_.gameInterPause) {
      service_.show(*interstitialVideoAd);  // The offer stays open behind it.
    }
  }
  if (flags.no_Clicked) {
    close();
    resumePlay();
  }
}

void WalkthroughOffer::close() {
  MyVar& flags = shell_.flags;
  flags.yes_Clicked = flags.no_Clicked = flags.Hint_clicked = false;
  offer().hide();
}

void WalkthroughOffer::openWalkthrough() {
  // Hint_clicked must be down before the browser opens, because Lifecycle::onResume holds play
  // back while it is set.
  close();
  shell_.device.openLink(shell_.settings.my_VIDEO_ID.at(shell_.tmc - 1));
  // On ARM the return from the browser resumes play. Elsewhere the app never notices that it was away.
  if (!shell_.onArm()) resumePlay();
}

void WalkthroughOffer::resumePlay() {
  if (shell_.hasWifi) timers_.start();
  shell_.restartMusic();
}

void WalkthroughOffer::handleInterstitialEvent(const VideoEvent& event) {
  const std::string& zone = event.ad ? event.ad->zone : event.zone;
  if (event.ad && zone == shell_.settings.android_video_zone) interstitialVideoAd = event.ad;

  const auto trace = [&](const char* what) { shell_.device.log(what + zone); };
  switch (event.kind) {
    case VideoEvent::Kind::filled:
      // This stays false if no advert of the configured zone has come.
      RequestFilled = interstitialVideoAd.has_value();
      return;
    case VideoEvent::Kind::notFilled:
      trace("Request Not Filled: ");
      return VideoAdRequestFun();
    case VideoEvent::Kind::closed:
      trace("Ad Closing: ");
      return onAdvertClosed();
    case VideoEvent::Kind::opened:
      return trace("Ad Opened: ");
    case VideoEvent::Kind::clicked:
      return trace("Ad Clicked: ");
    case VideoEvent::Kind::expiring:
      return trace("Ad Expiring: ");
    case VideoEvent::Kind::leftApp:
      return trace("Left App: ");
    case VideoEvent::Kind::purchase:
      return trace("On IAP: ");
  }
}

void WalkthroughOffer::onAdvertClosed() {
  VideoAdRequestFun();
  // close clears Hint_clicked, so a second closing event does not open the link again.
  if (!shell_.flags.Hint_clicked || shell_.flags.screenDismiss) return;
  shell_.flags.screenDismiss = true;
  openWalkthrough();
}

}  // namespace fivedoors
