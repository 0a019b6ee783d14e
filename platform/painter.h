#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "stage/scene.h"

namespace fivedoors {

/// Draws scenes with an SDL renderer. Pictures are decoded when first drawn and kept within a budget.
class Painter {
 public:
  /// `art` is the folder of the baked art.
  Painter(SDL_Renderer* renderer, std::filesystem::path art);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  /// `view` maps the stage to the renderer's pixels.
  void draw(const Scene& scene, const Matrix& view);

 private:
  /// A texture and where it lies in the coordinates of what it shows.
  struct Sprite {
    std::shared_ptr<SDL_Texture> texture;
    Rect box;
    std::size_t bytes = 0;
    unsigned lastDrawn = 0;
  };
  struct Image;

  const Sprite& sprite(const std::string& key, const std::function<Image()>& make);
  Image imageOf(const Drawn& drawn) const;
  static Image glowOf(const Image& image, const Glow& glow);
  void paint(const Drawn& drawn, const Matrix& view);
  void copy(const Sprite& sprite, const Matrix& toPixels, double alpha);
  void evict();

  SDL_Renderer* renderer_;
  std::filesystem::path art_;
  std::map<std::string, Sprite> sprites_;
  std::size_t bytes_ = 0;
  unsigned drawings_ = 0;
};

}  // namespace fivedoors
