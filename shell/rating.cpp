/*
 * Sets up the rating prompt through RatingService and logs what becomes of it; where the platform
 * has no support, no prompt is created and no page opens.
 */
#include "shell/rating.h"

namespace fivedoors {

void Rating::RatePromptInit() {
  if (!service_.supported()) return shell_.log("Rating is not supported on this platform.");
  service_.create({
      .app = "123456",
      .title = "Rate This App",
      .message = "If you like this app, please rate it!",
      .rate = "Rate Now",
      .later = "Ask Me Later",
      .never = "Don't ask again",
      .conditions = {0, 3, 0},
  });
  shell_.device.subscribe(DeviceEvent::invoked, [this] { service_.countLaunch(); });
  service_.subscribe([this](RatingEvent event) { handle(event); });
  shell_.log("Rating initialised, version " + service_.version());
}

void Rating::showRatingsPageNow() {
  shell_.log("Showing ratings page now...");
  // The line above is logged even where no page opens.
  if (service_.supported()) service_.openRatingPage();
}

void Rating::handle(RatingEvent event) {
  // Events reach only the log and change no shared state. Without a default case, compilers that
  // check enum switches can point out an event left unhandled.
  switch (event) {
    case RatingEvent::rated:
      return shell_.log("User did rate!");
    case RatingEvent::declined:
      return shell_.log("user declined to rate.");
    case RatingEvent::never:
      return shell_.log("user will never rate!");
    case RatingEvent::displayed:
      return shell_.log("Prompt is showing");
    case RatingEvent::notDisplayed:
      return shell_.log("Prompt could not be shown (internet connection?)");
  }
}

}  // namespace fivedoors
