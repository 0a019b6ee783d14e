#pragma once

#include "platform/services/stand_in.h"
#include "stage/services.h"

namespace fivedoors {

/// Of the prompt's conditions it heeds the launches, which it counts in a store of its own.
class StandInRating final : public StandIn<RatingService> {
 public:
  using StandIn::StandIn;

  void create(const RatingPrompt& prompt) override { prompt_ = prompt; }
  void countLaunch() override;
  void openRatingPage() override;

 private:
  Store& store() const { return device().store("stand-in-rating"); }
  void remember(const std::string& key, Value value);
  void showPrompt();
  void answered(RatingEvent choice);

  RatingPrompt prompt_;
  Latency latency_;
};

}  // namespace fivedoors
