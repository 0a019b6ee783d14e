#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "platform/painter.h"
#include "platform/part_presenter.h"

namespace fivedoors {

/// The part of the stage outside which the two scenes look alike.
Rect changeBetween(std::span<const Drawn> before, std::span<const Drawn> after);

/// Leaves out what lies beneath a picture that hides the whole stage: it is neither drawn nor decoded.
void dropHidden(Scene& scene);

/// Presents one scene after another, stretched over a renderer's whole output. It paints only the part in
/// which a scene differs from the one before, and does nothing while nothing changes.
class Screen {
 public:
  Screen(SDL_Renderer* renderer, Decoder decoder)
      : renderer_(renderer), painter_(renderer, std::move(decoder)), presenter_(renderer) {
    // The window's buffer has the window's size to begin with.
    SDL_GetRendererOutputSize(renderer_, &size_.x, &size_.y);
  }

  /// False if that is what it shows already.
  bool show(Scene scene);
  /// The window has lost its picture, so the next `show` presents it again.
  void exposed() { exposed_ = true; }
  /// Drops every texture, as when the renderer has lost them.
  void reset();
  /// Forgets every picture, so that the next scene is drawn as if none had been seen.
  void forgetPictures();

 private:
  void followSize();
  /// Null where the renderer has to do without.
  SDL_Texture* canvas();
  /// Returns the pixels it painted.
  SDL_Rect paint(const Scene& scene, const Rect& area);

  SDL_Renderer* renderer_;
  Painter painter_;
  PartPresenter presenter_;
  Texture canvas_{nullptr, SDL_DestroyTexture};
  SDL_Point size_{};
  std::optional<Scene> shown_;
  bool canvasCurrent_ = false;
  bool exposed_ = false;
};

}  // namespace fivedoors
