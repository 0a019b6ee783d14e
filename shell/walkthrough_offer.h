#pragma once

#include <optional>

#include "shell/play_timers.h"
#include "stage/services.h"

namespace fivedoors {

/// `watch_vid`: offers the current game's walkthrough, the first time after a video advert if one is loaded.
class WalkthroughOffer {
 public:
  WalkthroughOffer(Shell& shell, PlayTimers& timers, VideoService& service)
      : shell_(shell), timers_(timers), service_(service) {}

  void VideoAdsInit();
  void VideoAdRequestFun();
  void setUp();
  /// Opens it.
  void walk_fun();

 private:
  Clip& offer() const { return shell_.root["watch_vid"]; }
  void answer(bool& clicked);
  void playVideo();
  void close();
  void openWalkthrough();
  void resumePlay();
  void handleInterstitialEvent(const VideoEvent& event);
  void onAdvertClosed();

  Shell& shell_;
  PlayTimers& timers_;
  VideoService& service_;
  std::optional<VideoAd> interstitialVideoAd;
  bool RequestFilled = false;  // That advert can be shown.
};

}  // namespace fivedoors
