/*
 * Draws a scene with a software renderer onto a surface in memory, reduces that to the size asked
 * for and saves it as a PNG. A surface that cannot be made or a file that cannot be written ends
 * in an exception.
 */
#include "platform/snapshot.h"

#include <SDL_image.h>

#include "platform/painter.h"

namespace fivedoors {

void writeSnapshot(const Scene& scene, const std::filesystem::path& art, const std::filesystem::path& file,
                   const SnapshotOptions& options) {
  // Each side is cut to a whole number before it is multiplied: a width of 100.5 at density 2
  // gives 200 pixels. Both canvases thus keep the same proportions.
  const auto canvas = [&](int density) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(options.area.width) * density,
                                                          static_cast<int>(options.area.height) * density, 32,
                                                          SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
  };

  // Drawn at the art's own density and then reduced, which keeps thin lines.
  const int density = std::max(2, options.pixelsPerUnit);
  // One pixel per unit is drawn at density 2 and halved; at 3 per unit both canvases have the same
  // size.
  const auto fine = canvas(density);
  SDL_FillRect(fine.get(), nullptr, options.background);
  // Declared after its surface, so it is destroyed before the surface it draws on.
  const std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(fine.get()), SDL_DestroyRenderer);
  Painter(renderer.get(), Decoder(art))
      .draw(scene, {.a = 1.0 * density,
                    .d = 1.0 * density,
                    .tx = -options.area.x * density,
                    .ty = -options.area.y * density});
  // SDL may hold drawing commands back in a batch, and the surface is read directly below.
  SDL_RenderFlush(renderer.get());

  const auto picture = canvas(options.pixelsPerUnit);
  SDL_SoftStretchLinear(fine.get(), nullptr, picture.get(), nullptr);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace fivedoors
