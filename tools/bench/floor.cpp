#include "tools/bench/floor.h"

#include <SDL_image.h>

#include "platform/painter.h"
#include "tools/bench/measure.h"

namespace fivedoors::bench {

void Floor::sample(SDL_Renderer* renderer, const std::string& pack) {
  std::vector<std::filesystem::path> files;
  for (const Symbol& symbol : library_.pack(pack).symbols) {
    if (symbol.picture.opaque && symbol.picture.box == kStageRect) files.emplace_back(symbol.picture.file);
  }
  if (files.empty()) return;
  const std::filesystem::path file = library_.folder() / files[turn_++ % files.size()];

  Texture texture(nullptr, SDL_DestroyTexture);
  const auto draw = [&] {
    SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
    finishDrawing(renderer);
  };
  const double time = timeOf([&] {
    texture.reset(IMG_LoadTexture(renderer, file.c_str()));
    if (!texture) throw ArtFault(SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    draw();
  });

  // Blurred backdrops are baked coarser than the screen, and close-ups that are zoomed into finer.
  int width = 0;
  SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, nullptr);
  if (width != 2 * kStageRect.width) return;
  decodings_.push_back(time);
  for (int i = 0; i < 3; ++i) drawings_.push_back(timeOf(draw));
}

double Floor::decodeAndDraw() const { return median(decodings_); }

double Floor::draw() const { return median(drawings_); }

}  // namespace fivedoors::bench
