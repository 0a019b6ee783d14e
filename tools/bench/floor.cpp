#include "tools/bench/floor.h"

#include <SDL_image.h>

#include <fstream>

#include "platform/art_folder.h"
#include "platform/painter.h"
#include "platform/window.h"
#include "tools/bench/measure.h"

namespace fivedoors::bench {
namespace {

Floor measureHere(const std::vector<int>& slots) {
  Library library(artFolder());
  Window window({.scale = 2});
  window.open();
  SDL_Renderer* renderer = window.renderer();
  std::vector<double> decodings;
  std::vector<double> drawings;

  for (const int slot : slots) {
    for (const Symbol& symbol : library.pack("game" + std::to_string(slot)).symbols) {
      if (!symbol.picture.opaque || symbol.picture.box != kStageRect) continue;
      Texture texture(nullptr, SDL_DestroyTexture);
      const auto draw = [&] {
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
      };
      const double time = timeOf([&] {
        texture.reset(IMG_LoadTexture(renderer, (library.folder() / symbol.picture.file).c_str()));
        if (!texture) throw ArtFault(SDL_GetError());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        draw();
      });

      // Blurred backdrops are baked coarser than the screen, and close-ups that are zoomed into finer.
      int width = 0;
      SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, nullptr);
      if (width != 2 * kStageRect.width) continue;
      decodings.push_back(time);
      for (int i = 0; i < 3; ++i) drawings.push_back(timeOf(draw));
    }
  }
  return {median(decodings), median(drawings)};
}

}  // namespace

Floor measureFloor(const std::vector<int>& slots, const std::filesystem::path& scratchFile) {
  inChildProcess("the floor could not be measured", [&] {
    const Floor floor = measureHere(slots);
    std::ofstream(scratchFile) << floor.decodeAndDraw << ' ' << floor.draw;
  });
  Floor floor;
  std::ifstream(scratchFile) >> floor.decodeAndDraw >> floor.draw;
  return floor;
}

}  // namespace fivedoors::bench
