#include "platform/screen.h"

#include <ranges>
#include <utility>

namespace fivedoors {

void dropHidden(Scene& scene) {
  const auto hidesTheStage = [](const Drawn& drawn) {
    const Picture* picture = pictureOf(drawn);
    const Matrix& m = drawn.matrix;
    return picture != nullptr && picture->opaque && drawn.alpha >= 1 && !drawn.iris && m.b == 0 && m.c == 0 &&
           drawn.window.contains(kStageRect) && m(picture->box).contains(kStageRect);
  };
  const auto top = std::ranges::find_if(scene | std::views::reverse, hidesTheStage);
  if (top != scene.rend()) scene.erase(scene.begin(), std::prev(top.base()));
}

Rect changeBetween(std::span<const Drawn> before, std::span<const Drawn> after) {
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  Rect change;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
    if (i < before.size()) change = change.united(reachOf(before[i]));
    if (i < after.size()) change = change.united(reachOf(after[i]));
  }
  return change;
}

bool Screen::show(Scene scene) {
  followSize();
  dropHidden(scene);
  if (scene == shown_ && !exposed_) return false;

  const Rect change = shown_ ? changeBetween(*shown_, scene) : kStageRect;
  if (presenter_) {
    // The window keeps its picture, so only the change is drawn over it.
    const SDL_Rect part = paint(scene, change);
    presenter_.present(exposed_ ? SDL_Rect{0, 0, size_.x, size_.y} : part);
  } else {
    // Every picture goes by way of the canvas, where there is one: blending on it and on the window can
    // differ by a shade, and a still scene must look the same however it was come to.
    const bool direct = canvas() == nullptr;
    SDL_SetRenderTarget(renderer_, direct ? nullptr : canvas_.get());
    paint(scene, direct || !canvasCurrent_ ? kStageRect : change);
    canvasCurrent_ = !direct;
    if (!direct) {
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
  }

  shown_ = std::move(scene);
  exposed_ = false;
  return true;
}

SDL_Rect Screen::paint(const Scene& scene, const Rect& area) {
  const Matrix view{.a = size_.x / kStageRect.width, .d = size_.y / kStageRect.height};
  const SDL_Rect part = pixelsOf(view(area));
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  area.contains(kStageRect) ? SDL_RenderClear(renderer_) : SDL_RenderFillRect(renderer_, &part);
  painter_.draw(scene, view, part);
  return part;
}

void Screen::reset() {
  painter_.forgetAll();
  shown_.reset();
  canvas_.reset();
}

void Screen::forgetPictures() {
  painter_.forgetPictures();
  shown_.reset();
}

void Screen::followSize() {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (size.x == size_.x && size.y == size_.y) return;
  size_ = size;
  shown_.reset();
  canvas_.reset();
  // The window's buffer takes the new size only when it is swapped, and then forgets what it held.
  if (presenter_) SDL_RenderPresent(renderer_);
}

// The canvas keeps the last picture. The software renderer shifts a scaled picture a little when it cuts it
// off, so there the edge of a repainted part would show.
SDL_Texture* Screen::canvas() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (!canvas_ && (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
    canvas_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size_.x, size_.y));
    // It is opaque all over, and copying is cheaper than blending.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  }
  return canvas_.get();
}

}  // namespace fivedoors
