#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/decoder.h"
#include "stage/scene.h"

namespace fivedoors {

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// Draws scenes with an SDL renderer. Pictures are decoded when first drawn and kept within a budget.
class Painter {
 public:
  static constexpr std::size_t kBudget = 28 << 20;

  Painter(SDL_Renderer* renderer, Decoder decoder);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  /// `view` maps the stage to the renderer's pixels. Only the pixels of `part` are touched.
  void draw(const Scene& scene, const Matrix& view, const SDL_Rect& part);
  void draw(const Scene& scene, const Matrix& view) {
    draw(scene, view, {0, 0, SDL_MAX_SINT16, SDL_MAX_SINT16});
  }

  /// The bytes of all textures: within the budget, unless one scene needs more.
  std::size_t bytes() const { return bytes_; }
  /// Drops every texture, as when the renderer has lost them.
  void forgetAll();
  /// Lets go of every picture, as of those of a view that was left. Their textures may be filled again with
  /// the next scene's.
  void forgetPictures();

 private:
  struct Sprite {
    Texture texture;
    Rect box;
    std::size_t bytes = 0;
    unsigned lastScene = 0;
    mutable unsigned drawnIn = 0;  // The scene it was last drawn in.
  };

  void prepare(const Scene& scene);
  void paint(const Drawn& drawn, const Matrix& view);
  Image imageOf(const Drawn& drawn);
  const Sprite& sprite(const std::string& key, const std::function<Image()>& make);
  void makeRoom(std::size_t bytes, std::span<const Picture* const> coming = {});
  void setScaleMode(const Sprite& sprite, SDL_ScaleMode mode);
  void copy(const Sprite& sprite, const Matrix& toPixels, double alpha, bool opaque);
  void fill(const Sprite& sprite, const std::vector<Point>& outline, const Matrix& toPixels, double alpha);

  SDL_Renderer* renderer_;
  Decoder decoder_;
  std::filesystem::path fonts_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<Texture> spares_;  ///< Let go of, and to be filled again in this scene.
  std::size_t bytes_ = 0;
  bool dropped_ = false;  ///< A texture went since memory was last given back.
  unsigned scenes_ = 0;
};

/// Null for a text or a line.
const Picture* pictureOf(const Drawn& drawn);

/// A box on the stage outside which the painter draws nothing for this.
Rect reachOf(const Drawn& drawn);

/// The nearest whole pixels.
SDL_Rect pixelsOf(const Rect& r);

}  // namespace fivedoors
