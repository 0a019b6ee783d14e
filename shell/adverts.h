#pragma once

#include "shell/shell.h"
#include "stage/services.h"

namespace fivedoors {

/// The banner, and the interstitial that the loading animation shows. Neither ever holds up play.
class Adverts {
 public:
  Adverts(Shell& shell, AdService& service) : shell_(shell), service_(service) {}

  void BannerAdsInit();
  void showSmartBanner();
  void preloadInterstitialAd();
  void showPendingInterstitial();

 private:
  void showAdBottomCenter();
  void destroyAd();

  void handle(const AdEvent& event);
  void onFailedReceiveAd(const AdEvent& event);
  void onReceiveAd(const AdEvent& event);
  void onScreenDismissed();

  Shell& shell_;
  AdService& service_;
};

}  // namespace fivedoors
