/*
 * Counts launches in a store of its own and, once enough have passed, puts up a prompt whose
 * buttons either restart the count or end it for good. Control runs from countLaunch through the
 * service's answer to showPrompt, and from its buttons to answered, which stores the choice before
 * raising it as an event.
 */
#include "platform/services/stand_in_rating.h"

namespace fivedoors {
namespace {

constexpr const char* kLaunches = "launches";
constexpr const char* kSettled = "settled";  // The player has rated, or never will.

}  // namespace

void StandInRating::countLaunch() {
  if (store().read(kSettled)) return;
  // A missing count and one of another type both stand for 0, so the launch after either is
  // written as 1.
  const Value before = store().read(kLaunches).value_or(0);
  const int launches = (std::holds_alternative<int>(before) ? std::get<int>(before) : 0) + 1;
  remember(kLaunches, launches);

  const auto [days, launchesNeeded, events] = prompt_.conditions;
  // With launchesNeeded at 3, launches 1 and 2 return here and the third asks. Asking does not
  // reset the count, so a fourth launch asks again if no button was pressed.
  if (launches < launchesNeeded) return;
  answer(latency_, [this](bool success) {
    if (success) showPrompt();
    raise(success ? RatingEvent::displayed : RatingEvent::notDisplayed);
  });
}

void StandInRating::openRatingPage() {
  Clip& page = overlay("stand-in-store", "ratingPage");
  page["close"].on(Event::click, "close", [&page] { page.remove(); });
}

void StandInRating::remember(const std::string& key, Value value) {
  store().write(key, std::move(value));
  store().flush();
}

void StandInRating::showPrompt() {
  Clip& dialog = overlay("stand-in-rating", "ratingPrompt");
  dialog["title"].setText(prompt_.title);
  dialog["message"].setText(prompt_.message);
  const auto offer = [&](std::string_view button, const std::string& label, RatingEvent choice) {
    dialog[button]["label"].setText(label);
    dialog[button].on(Event::click, "answer", [this, &dialog, choice] {
      dialog.remove();
      answered(choice);
    });
  };
  offer("rate", prompt_.rate, RatingEvent::rated);
  offer("later", prompt_.later, RatingEvent::declined);
  offer("never", prompt_.never, RatingEvent::never);
}

void StandInRating::answered(RatingEvent choice) {
  // Declining only restarts the count, so the full number of launches must pass again. The other
  // two choices write kSettled, after which countLaunch returns before it counts.
  if (choice == RatingEvent::declined) {
    remember(kLaunches, 0);
  } else {
    remember(kSettled, true);
  }
  if (choice == RatingEvent::rated) openRatingPage();
  raiseSoon(choice);
}

}  // namespace fivedoors
