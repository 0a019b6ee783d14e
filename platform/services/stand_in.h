#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "stage/device.h"
#include "stage/stage.h"

namespace fivedoors {

/// How long a stand-in takes over one kind of request. Each failure in a row doubles it, so a caller that
/// retries at once cannot spin.
class Latency {
 public:
  static constexpr Duration kShortest = 250ms;
  static constexpr Duration kLongest = 1h;

  Duration next() const { return next_; }
  void answered(bool success) { next_ = success ? kShortest : std::min(next_ * 2, kLongest); }

 private:
  Duration next_ = kShortest;
};

/// A local imitation of a service. It talks to nobody, but like the real thing it fails without a network.
template <class Interface>
class StandIn : public Interface {
 public:
  StandIn(Stage& stage, Device& device) : stage_(stage), device_(device) {}

  bool supported() const override { return true; }
  std::string version() const override { return "stand-in"; }
  /// Makes it fail although the network is there.
  void setFailing(bool failing) { failing_ = failing; }

 protected:
  Device& device() const { return device_; }
  bool reachable() const {
    return !failing_ && std::ranges::any_of(device_.networkInterfaces(), &NetworkInterface::active);
  }

  TimerId after(Duration delay, Action action) { return stage_.top().after(delay, std::move(action)); }
  void cancel(TimerId id) { stage_.top().cancel(id); }

  /// Takes its time over a request, and then tells whether it succeeded.
  TimerId answer(Latency& latency, std::function<void(bool)> done) {
    return after(latency.next(), [this, &latency, done = std::move(done)] {
      const bool success = reachable();
      latency.answered(success);
      done(success);
    });
  }

  template <class ServiceEvent>
  void raiseSoon(ServiceEvent event) {
    after(1ms, [this, event] { this->raise(event); });
  }

  /// Puts one of the launcher's clips above the whole app, out of reach of its input locks.
  Clip& overlay(std::string_view symbol, std::string name) {
    return stage_.top().attach(stage_.library().pack("shell"), symbol, std::move(name));
  }

 private:
  Stage& stage_;
  Device& device_;
  bool failing_ = false;
};

}  // namespace fivedoors
