#pragma once

#include <atomic>
#include <thread>

namespace fivedoors::bench {

/// The most memory that this process has held, as the kernel's exact count of its resident pages, read
/// thousands of times a second. The kernel's own record of the peak sums counts that each processor keeps
/// apart and adds in only in batches, so on many cores it may be short by a few megabytes: more than what
/// tells one round of the games from the next.
class PeakMemory {
 public:
  PeakMemory();
  PeakMemory(const PeakMemory&) = delete;
  PeakMemory& operator=(const PeakMemory&) = delete;
  ~PeakMemory() {
    watcher_.request_stop();
    pause(false);
  }

  double megabytes() const;
  /// While the app's own use of the processor is measured, the watch does not add to it.
  void pause(bool paused) {
    paused_ = paused;
    paused_.notify_all();
  }

 private:
  std::atomic<long> pages_ = 0;
  std::atomic<bool> paused_ = false;
  std::jthread watcher_;  // Last, so that it stops before the rest goes.
};

}  // namespace fivedoors::bench
