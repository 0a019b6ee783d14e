#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "stage/scene.h"

// The pixels of each thing that a scene can hold. What cannot be made throws an ArtFault.
namespace fivedoors {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Image {
  Surface surface{nullptr, SDL_FreeSurface};  ///< 32 bits, the top eight for alpha.
  Rect box;                                   ///< Where it lies in the coordinates of what it shows.
};

/// May be called on any thread.
Image imageOf(const Picture& picture, const std::filesystem::path& art);
Image imageOf(const Text& text, const std::filesystem::path& fonts);
Image imageOf(const Line& line);
/// The glow alone, to be drawn behind the image or, if it is an inner one, over it.
Image glowOf(const Image& image, const Glow& glow);

Rect boxOf(const Line& line);

}  // namespace fivedoors
