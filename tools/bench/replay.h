#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fivedoors::bench {

/// Times by the place where they were measured. Each place is held once: there are tens of thousands of
/// frames, and the benchmark must not take memory that the app is then charged with.
using Samples = std::map<std::string, std::vector<double>>;

struct Replayed {
  std::string renderer;
  Samples opens;           ///< Each view and close-up, when it is first met.
  Samples frames;          ///< Every other new picture, the launcher's included.
  double idlePercent = 0;  ///< Of one core, on the still view that needs most,
  std::string idlePlace;   ///< which is this.
  double megabytesOnce = 0;
  double megabytesTwice = 0;
};

/// Plays a rehearsed script with the real app in its real window, at sixty frames to each second of the app's
/// clock.
Replayed replay(const std::filesystem::path& script, const std::filesystem::path& data);

}  // namespace fivedoors::bench
