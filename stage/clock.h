#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace fivedoors {

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;
using Action = std::function<void()>;

/// Never reused within a run. The default names no timer.
enum class TimerId : std::uint32_t { none };

/// The app's one source of time. It moves only when it is told to.
class Clock {
 public:
  Duration now() const { return now_; }

  TimerId start(const void* owner, Duration delay, bool repeats, Action action);
  /// Does nothing if that timer no longer runs.
  void cancel(TimerId id);
  void cancelAllOf(const void* owner);
  bool running(TimerId id) const;
  /// The owner has a one-shot timer running.
  bool awaits(const void* owner) const;
  std::size_t timerCount() const { return timers_.size(); }

  std::optional<Duration> nextDue() const;
  /// Not past `nextDue`.
  void moveTo(Duration time) { now_ = time; }
  /// Fires the timer that is due first; of two that are due together, the one set first.
  void fireNext();

 private:
  struct Timer {
    TimerId id;
    const void* owner;
    std::optional<Duration> period;
    Action action;
  };

  Duration now_{};
  std::uint32_t lastId_ = 0;
  std::multimap<Duration, Timer> timers_;
};

}  // namespace fivedoors
