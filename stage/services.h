#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The advert and rating services that a device may offer.
namespace fivedoors {

/// What all three have in common. Events arrive later, never inside the call that caused them.
template <class ServiceEvent>
class Service {
 public:
  using Listener = std::function<void(const ServiceEvent&)>;

  virtual ~Service() = default;

  virtual bool supported() const = 0;
  virtual std::string version() const = 0;
  /// For the rest of the run.
  void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }

 protected:
  void raise(const ServiceEvent& event) const {
    for (const Listener& listener : listeners_) listener(event);
  }

 private:
  std::vector<Listener> listeners_;
};

struct AdEvent {
  enum class Kind { failed, received, presented, dismissed, leftApp };

  Kind kind;
  bool interstitial = false;  ///< Otherwise it concerns the banner.
  std::string reason;         ///< Of a failure.
  std::string dimensions;     ///< Of what was received.
};

/// The service will not take a request now.
class AdRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BannerSize { smart, standard };

/// The banner at the bottom centre of the screen, and the full-screen interstitial.
class AdService : public Service<AdEvent> {
 public:
  virtual void init(const std::string& bannerUnit) = 0;
  virtual void showBanner(BannerSize size) = 0;
  virtual void removeBanner() = 0;
  /// Loads it without showing it. May throw `AdRefused`.
  virtual void loadInterstitial(const std::string& unit) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
};

struct VideoAd {
  std::string zone;
};

struct VideoEvent {
  enum class Kind { filled, notFilled, opened, closed, clicked, expiring, leftApp, purchase };

  Kind kind;
  std::optional<VideoAd> ad;
  std::string zone;  ///< If it carries no advert.
};

struct Consent {
  bool required = false;
  std::string text;
};

class VideoService : public Service<VideoEvent> {
 public:
  virtual void configure(const Consent& consent, const std::string& app, const std::string& zone) = 0;
  virtual void request(const std::string& zone) = 0;
  virtual void show(const VideoAd& ad) = 0;
};

enum class RatingEvent { rated, declined, never, displayed, notDisplayed };

struct RatingPrompt {
  std::string app;
  std::string title;
  std::string message;
  std::string rate;
  std::string later;
  std::string never;
  /// The days, launches and notable events that must pass before it is shown.
  std::array<int, 3> conditions{};
};

class RatingService : public Service<RatingEvent> {
 public:
  virtual void create(const RatingPrompt& prompt) = 0;
  /// The service shows the prompt by itself once its conditions are met.
  virtual void countLaunch() = 0;
  virtual void openRatingPage() = 0;
};

struct Services {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<VideoService> video;
  std::unique_ptr<RatingService> rating;
};

}  // namespace fivedoors
