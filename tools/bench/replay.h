#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fivedoors::bench {

struct Sample {
  std::string place;
  double time = 0;
};

struct Replayed {
  std::string renderer;
  std::vector<Sample> opens;   ///< Each view and close-up, when it is first met.
  std::vector<Sample> frames;  ///< Every other new picture, the launcher's included.
  double idlePercent = 0;      ///< Of one core, on the still view that needs most,
  std::string idlePlace;       ///< which is this.
  double megabytesOnce = 0;
  double megabytesTwice = 0;
};

/// Plays a rehearsed script with the real app in its real window, at sixty frames to each second of the app's
/// clock.
Replayed replay(const std::filesystem::path& script, const std::filesystem::path& data);

}  // namespace fivedoors::bench
