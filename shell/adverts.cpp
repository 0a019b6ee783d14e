/*
 * Passes requests for banners and interstitials to an advert service, and answers its events with
 * log lines or new requests. An interstitial goes round in a loop: it is preloaded, shown when
 * asked for, and a dismissed screen or a failure preloads the next. BannerAdsInit has to run
 * first, since it subscribes to the events that keep this going.
 */
#include "shell/adverts.h"

namespace fivedoors {

namespace {

constexpr Duration kBannerRetry = 50ms;

}  // namespace

void Adverts::BannerAdsInit() {
  // Leaving here also skips the subscription, so on such a platform handle is never called and
  // nothing is retried.
  if (!service_.supported()) return shell_.log("Adverts are not supported on this platform.");
  shell_.log("Adverts are supported.");
  shell_.log("Initialising adverts.");
  service_.init(shell_.settings.bta);
  shell_.log("Adverts initialised, version " + service_.version());
  service_.subscribe([this](const AdEvent& event) { handle(event); });
}

void Adverts::showSmartBanner() {
  if (!service_.supported()) return;
  shell_.log("->display smart banner.");
  service_.showBanner(BannerSize::smart);
  shell_.log("Requested show smart banner.");
}

void Adverts::showAdBottomCenter() {
  shell_.log("->display ad bottom center...");
  service_.showBanner(BannerSize::standard);
  shell_.log("Requested show ad bottom center.");
}

void Adverts::destroyAd() {
  if (service_.supported()) service_.removeBanner();
  shell_.log("->ad destroyed");
}

void Adverts::preloadInterstitialAd() {
  shell_.log("Preoading interstitial..");
  // A refusal is logged and goes no further, so the title screen carries on with its setup. No
  // retry is planned here; the next attempt comes with a later event or call.
  try {
    service_.loadInterstitial(shell_.settings.ita);
    shell_.log("Waiting for interstitial to preload.");
  } catch (const AdRefused&) {
    shell_.log("Can't load right now- did you wait for the old interstitial to finish?");
  }
}

void Adverts::showPendingInterstitial() {
  if (!service_.supported()) return;
  // The request is dropped, not queued: an advert that finishes loading later waits for the next
  // call.
  if (!service_.interstitialReady()) return shell_.log("The interstitial is not yet preloaded!");
  shell_.log("Showing preloaded interstitial.");
  service_.showInterstitial();
}

void Adverts::handle(const AdEvent& event) {
  switch (event.kind) {
    case AdEvent::Kind::failed:
      return onFailedReceiveAd(event);
    case AdEvent::Kind::received:
      return onReceiveAd(event);
    case AdEvent::Kind::presented:
      return shell_.log("Screen Presented.");
    case AdEvent::Kind::dismissed:
      return onScreenDismissed();
    case AdEvent::Kind::leftApp:
      return shell_.log("Leave Application.");
  }
}

// Retries are not paced here: a service that keeps failing answers ever more slowly.
void Adverts::onFailedReceiveAd(const AdEvent& event) {
  shell_.log("ERROR receiving ad, reason: '" + event.reason + "'");
  // A failed interstitial is asked for again at once, whatever is on screen. A failed banner is
  // replaced only during play, so one that fails in the chooser is left alone.
  if (event.interstitial) {
    preloadInterstitialAd();
  } else if (shell_.playUnderWay()) {
    destroyAd();
    // The retry asks for the standard size whichever size failed, so a smart banner requested by
    // the chooser comes back as a standard one.
    shell_.root.after(kBannerRetry, [this] { showAdBottomCenter(); });
  }
}

void Adverts::onReceiveAd(const AdEvent& event) {
  shell_.log(std::string("Received ad:") + (event.interstitial ? "true" : "false") + ":" + event.dimensions);
}

// The event is not asked whether a banner or an interstitial was closed. Should the service refuse
// another load, preloadInterstitialAd catches that.
void Adverts::onScreenDismissed() {
  shell_.log("Screen Dismissed.");
  preloadInterstitialAd();
}

}  // namespace fivedoors
