/*
 * Keeps the largest count of resident pages seen so far. The constructor takes a first reading and
 * starts a thread that polls the same open file until it is told to stop, while megabytes only
 * converts the count.
 */
#include "tools/bench/peak_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "tools/bench/measure.h"

namespace fivedoors::bench {
namespace {

using namespace std::chrono_literals;

/// Resident pages, from the second of the numbers in `/proc/self/statm`.
long residentPages(int statm) {
  std::array<char, 128> text{};
  // Reading from offset 0 gets fresh numbers each time without opening the file again.
  if (pread(statm, text.data(), text.size() - 1, 0) <= 0) throw std::runtime_error("cannot read statm");
  char* rest = nullptr;
  std::strtol(text.data(), &rest, 10);
  return std::strtol(rest, nullptr, 10);
}

}  // namespace

PeakMemory::PeakMemory() {
  const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (statm < 0) throw std::runtime_error("cannot open /proc/self/statm");
  pages_ = residentPages(statm);
  watcher_ = std::jthread([this, statm](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      // Blocks while paused_ is true, which is why the destructor lifts the pause after it
      // requests the stop.
      paused_.wait(true);
      const long now = residentPages(statm);
      if (now > pages_) pages_ = now;
      std::this_thread::sleep_for(100us);
    }
    close(statm);
  });
}

double PeakMemory::megabytes() const {
  return static_cast<double>(pages_) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

}  // namespace fivedoors::bench
