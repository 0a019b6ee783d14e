#pragma once

#include <filesystem>
#include <vector>

namespace fivedoors::bench {

/// What one full-screen picture costs with nothing but SDL.
struct Floor {
  double decodeAndDraw = 0;
  double draw = 0;
};

/// The medians over those games' backdrops. They are taken in a process of their own, since the app sets up
/// its allocator in a way that would slow the floor down too.
Floor measureFloor(const std::vector<int>& slots, const std::filesystem::path& scratchFile);

}  // namespace fivedoors::bench
