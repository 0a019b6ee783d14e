#include "platform/decoder.h"

#include <SDL_image.h>

namespace fivedoors {

Decoder::Decoder(std::filesystem::path art) : art_(std::move(art)) { IMG_Init(IMG_INIT_WEBP); }

void Decoder::order(const Picture& picture) {
  constexpr double kWorthAThread = 64 * 64;
  if (picture.box.width * picture.box.height < kWorthAThread || orders_.contains(picture.file)) return;
  orders_[picture.file] =
      std::async(std::launch::async, [&picture, art = art_] { return imageOf(picture, art); });
}

Image Decoder::take(const Picture& picture) {
  auto order = orders_.extract(picture.file);
  return order ? order.mapped().get() : imageOf(picture, art_);
}

}  // namespace fivedoors
