/*
 * Keeps timers sorted by due time, so that the first entry is the next to fire. The caller asks
 * `nextDue`, moves the time there and calls `fireNext`, which needs at least one timer. Owners are
 * only compared as addresses, never used.
 */
#include "stage/clock.h"

#include <algorithm>

namespace fivedoors {

TimerId Clock::start(const void* owner, Duration delay, bool repeats, Action action) {
  const TimerId id{++lastId_};
  // Entries with equal times keep the order in which they were added.
  timers_.emplace(now_ + delay,
                  Timer{id, owner, repeats ? std::optional(delay) : std::nullopt, std::move(action)});
  return id;
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

void Clock::cancelAllOf(const void* owner) {
  std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Clock::running(TimerId id) const {
  return std::ranges::any_of(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

bool Clock::awaits(const void* owner) const {
  return std::ranges::any_of(timers_,
                             [owner](const auto& e) { return e.second.owner == owner && !e.second.period; });
}

std::optional<Duration> Clock::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return timers_.begin()->first;
}

void Clock::fireNext() {
  // Taken out before its action runs, so the action may start or cancel timers freely.
  const Timer timer = std::move(timers_.extract(timers_.begin()).mapped());
  // Set again first, so that the action can cancel it.
  if (timer.period) timers_.emplace(now_ + *timer.period, timer);
  timer.action();
}

}  // namespace fivedoors
