#include "platform/services/services.h"

#include "platform/services/stand_in_ads.h"
#include "platform/services/stand_in_rating.h"
#include "platform/services/stand_in_video.h"

namespace fivedoors {
namespace {

template <class Interface>
class Unsupported : public Interface {
 public:
  bool supported() const override { return false; }
  std::string version() const override { return "none"; }
};

class NoAds final : public Unsupported<AdService> {
 public:
  void init(const std::string&) override {}
  void showBanner(BannerSize) override {}
  void removeBanner() override {}
  // Throws where the other calls do nothing: no event is ever raised here, so a caller that waited
  // for the outcome of a load would wait for good.
  void loadInterstitial(const std::string&) override { throw AdRefused("adverts are not supported"); }
  bool interstitialReady() const override { return false; }
  void showInterstitial() override {}
};

class NoVideo final : public Unsupported<VideoService> {
 public:
  void configure(const Consent&, const std::string&, const std::string&) override {}
  void request(const std::string&) override {}
  void show(const VideoAd&) override {}
};

class NoRating final : public Unsupported<RatingService> {
 public:
  void create(const RatingPrompt&) override {}
  void countLaunch() override {}
  void openRatingPage() override {}
};

}  // namespace

Services makeServices(const Settings& settings, Stage& stage, Device& device) {
  if (!settings.stand_in_services) {
    return {std::make_unique<NoAds>(), std::make_unique<NoVideo>(), std::make_unique<NoRating>()};
  }
  return {std::make_unique<StandInAds>(stage, device), std::make_unique<StandInVideo>(stage, device),
          std::make_unique<StandInRating>(stage, device)};
}

}  // namespace fivedoors
