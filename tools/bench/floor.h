#pragma once

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "stage/art.h"

namespace fivedoors::bench {

/// What one full-screen picture costs with nothing but SDL.
class Floor {
 public:
  explicit Floor(Library& library) : library_(library) {}

  /// Measures with the next of the pack's full-screen pictures. Called now and then, so that the floor meets
  /// the same state of the machine as the app does.
  void sample(SDL_Renderer* renderer, const std::string& pack);

  double decodeAndDraw() const;
  double draw() const;

 private:
  Library& library_;
  std::size_t turn_ = 0;
  std::vector<double> decodings_;
  std::vector<double> drawings_;
};

}  // namespace fivedoors::bench
