#pragma once

#include "platform/services/stand_in.h"
#include "stage/services.h"

namespace fivedoors {

class StandInAds final : public StandIn<AdService> {
 public:
  /// A banner is fetched anew this often, and so can fail at any time.
  static constexpr Duration kBannerRefresh = 30s;

  using StandIn::StandIn;

  void init(const std::string&) override {}
  void showBanner(BannerSize size) override;
  void removeBanner() override;
  void loadInterstitial(const std::string& unit) override;
  bool interstitialReady() const override { return interstitial_ == Interstitial::ready; }
  void showInterstitial() override;

 private:
  enum class Interstitial { none, loading, ready, showing };

  void fetchBanner();

  ClipRef banner_;
  TimerId bannerStep_{};
  Latency bannerLatency_;
  Interstitial interstitial_ = Interstitial::none;
  Latency interstitialLatency_;
};

}  // namespace fivedoors
