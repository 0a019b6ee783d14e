#pragma once

#include <SDL.h>

namespace fivedoors {

/// Puts a part of the renderer's picture on the screen and leaves the rest as it was. Where the drawing is
/// done by the processor, that spares copying the whole window for each change. It can be had only from a
/// renderer of X11's OpenGL that draws in software, and is empty elsewhere.
class PartPresenter {
 public:
  PartPresenter() = default;
  explicit PartPresenter(SDL_Renderer* renderer);

  explicit operator bool() const { return copy_ != nullptr; }
  /// `part` is in the renderer's pixels.
  void present(const SDL_Rect& part);

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  SDL_Renderer* renderer_ = nullptr;
  CopySubBuffer copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  SDL_Point output_{};
  SDL_Rect buffer_{};
};

}  // namespace fivedoors
