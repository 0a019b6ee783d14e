#pragma once

#include "shell/shell.h"
#include "stage/services.h"

namespace fivedoors {

/// The prompt that asks for a rating, and the store's rating page.
class Rating {
 public:
  Rating(Shell& shell, RatingService& service) : shell_(shell), service_(service) {}

  void RatePromptInit();
  void showRatingsPageNow();

 private:
  void handle(RatingEvent event);

  Shell& shell_;
  RatingService& service_;
};

}  // namespace fivedoors
