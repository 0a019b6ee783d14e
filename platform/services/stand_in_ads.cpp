/*
 * Imitates adverts with local clips and timers, and reports what happens through raised events.
 * The banner is a loop of fetching and waiting, while the interstitial goes from none through
 * loading, ready and showing back to none.
 */
#include "platform/services/stand_in_ads.h"

namespace fivedoors {
namespace {

using enum AdEvent::Kind;

constexpr const char* kFailure = "No advert to be had";

}  // namespace

// The stage has one width, so a smart banner is as large as a standard one.
void StandInAds::showBanner(BannerSize) {
  // Each successful fetch schedules the next, so without this a second call would leave two loops
  // running.
  cancel(bannerStep_);
  fetchBanner();
}

void StandInAds::fetchBanner() {
  bannerStep_ = answer(bannerLatency_, [this](bool success) {
    // A failure schedules no refresh, so the loop rests until the next `showBanner`. That fetch
    // takes twice as long: 500 ms after a first failure at 250 ms.
    if (!success) return raise({.kind = failed, .reason = kFailure});
    if (!banner_) {
      banner_ = overlay("stand-in-banner", "banner");
      banner_->on(Event::click, "follow", [this] { raiseSoon(AdEvent{.kind = leftApp}); });
    }
    bannerStep_ = after(kBannerRefresh, [this] { fetchBanner(); });
    raise({.kind = received, .dimensions = "320x50"});
  });
}

void StandInAds::removeBanner() {
  cancel(bannerStep_);
  if (banner_) banner_->remove();
}

void StandInAds::loadInterstitial(const std::string&) {
  if (interstitial_ != Interstitial::none) throw AdRefused("the last interstitial has not finished");
  interstitial_ = Interstitial::loading;
  answer(interstitialLatency_, [this](bool success) {
    interstitial_ = success ? Interstitial::ready : Interstitial::none;
    raise(success ? AdEvent{.kind = received, .interstitial = true, .dimensions = "800x480"}
                  : AdEvent{.kind = failed, .interstitial = true, .reason = kFailure});
  });
}

void StandInAds::showInterstitial() {
  if (!interstitialReady()) return;
  interstitial_ = Interstitial::showing;
  Clip& page = overlay("stand-in-interstitial", "interstitial");
  page["advert"].on(Event::click, "follow", [this] { raiseSoon(AdEvent{leftApp, true}); });
  page["close"].on(Event::click, "close", [this, &page] {
    page.remove();
    // Set before the event goes out, so a listener may load the next interstitial at once without
    // being refused.
    interstitial_ = Interstitial::none;
    raiseSoon(AdEvent{dismissed, true});
  });
  raiseSoon(AdEvent{presented, true});
}

}  // namespace fivedoors
