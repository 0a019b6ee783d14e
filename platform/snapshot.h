#pragma once

#include <filesystem>

#include "stage/scene.h"

namespace fivedoors {

struct SnapshotOptions {
  Rect area = kStageRect;
  int pixelsPerUnit = 1;
  Colour background = 0x000000;
};

/// Draws the scene as the window would, without a window, into a PNG file.
void writeSnapshot(const Scene& scene, const std::filesystem::path& art, const std::filesystem::path& file,
                   const SnapshotOptions& options = {});

}  // namespace fivedoors
