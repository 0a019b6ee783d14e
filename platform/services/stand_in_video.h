#pragma once

#include "platform/services/stand_in.h"
#include "stage/services.h"

namespace fivedoors {

class StandInVideo final : public StandIn<VideoService> {
 public:
  /// After this long an advert that was not shown is reported as expiring. It can still be shown.
  static constexpr Duration kShelfLife = 30min;

  using StandIn::StandIn;

  void configure(const Consent&, const std::string&, const std::string&) override {}
  void request(const std::string& zone) override;
  void show(const VideoAd& ad) override;

 private:
  Latency latency_;
  TimerId expiry_{};
  ClipRef page_;
};

}  // namespace fivedoors
