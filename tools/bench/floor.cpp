/*
 * Times plain SDL at decoding and drawing full-screen pictures, as a floor for the app's own
 * times. measureFloor runs measureHere in a child process, which hands its two medians back
 * through the scratch file, since the parent does not see the child's memory.
 */
#include "tools/bench/floor.h"

#include <fstream>

#include "platform/art_folder.h"
#include "platform/image.h"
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
      // Blurred backdrops are baked coarser than the screen, and close-ups that are zoomed into finer.
      const Picture& picture = symbol.picture;
      if (!picture.opaque || picture.box != kStageRect || picture.width != 2 * kStageRect.width) continue;
      // One piece after another, on this thread alone.
      std::vector<std::pair<Texture, SDL_Rect>> pieces;
      // The pieces are captured by reference, so this one lambda draws whatever the timed work
      // below has added to them.
      const auto draw = [&] {
        for (const auto& [texture, at] : pieces) SDL_RenderCopy(renderer, texture.get(), nullptr, &at);
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
      };
      decodings.push_back(timeOf([&] {
        for (const Picture& piece : picture.pieces()) {
          const Image image = imageOf(piece, library.folder());
          Texture texture(SDL_CreateTextureFromSurface(renderer, image.surface.get()), SDL_DestroyTexture);
          if (!texture) throw ArtFault(SDL_GetError());
          SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
          pieces.emplace_back(std::move(texture), pixelsOf(Matrix{.a = 2, .d = 2}(piece.box)));
        }
        draw();
      }));
      // The textures are ready by now, so these three runs time the drawing alone.
      for (int i = 0; i < 3; ++i) drawings.push_back(timeOf(draw));
    }
  }
  // If no picture passes the filter, median throws, and the parent reports the child's failure.
  return {median(decodings), median(drawings)};
}

}  // namespace

Floor measureFloor(const std::vector<int>& slots, const std::filesystem::path& scratchFile) {
  inChildProcess("the floor could not be measured", [&] {
    const Floor floor = measureHere(slots);
    // The temporary stream is closed at the end of this statement, so the numbers are in the file
    // before the child exits.
    std::ofstream(scratchFile) << floor.decodeAndDraw << ' ' << floor.draw;
  });
  Floor floor;
  std::ifstream(scratchFile) >> floor.decodeAndDraw >> floor.draw;
  return floor;
}

}  // namespace fivedoors::bench
