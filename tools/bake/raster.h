#pragma once

#include "stage/art.h"
#include "tools/bake/shelf.h"

namespace fivedoors::bake {

/// A drawing and the pixels that it gets to a unit: a half or a whole number.
struct Order {
  Drawing drawing;
  double density = 2;
};

/// Renders the order as a trimmed WebP file in `cache`, unless it is there already. `file` is its name there.
Picture rasterize(const Order& order, const std::filesystem::path& cache);

}  // namespace fivedoors::bake
