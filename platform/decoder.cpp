#include "platform/decoder.h"

#include <SDL_image.h>

namespace fivedoors {

Decoder::Decoder(std::filesystem::path art) : art_(std::move(art)) { IMG_Init(IMG_INIT_WEBP); }

void Decoder::order(const Picture& picture) {
  constexpr double kWorthAThread = 64 * 64;
  if (picture.box.width * picture.box.height < kWorthAThread || orders_.contains(picture.file)) return;
  orders_[picture.file] = std::async(std::launch::async, [&picture, art = art_] {
    // SDL frees what it keeps for a thread only if it started that thread itself.
    const std::shared_ptr<void> cleanUp(nullptr, [](void*) { SDL_TLSCleanup(); });
    return imageOf(picture, art);
  });
}

Image Decoder::take(const Picture& picture) {
  auto order = orders_.extract(picture.file);
  return order ? order.mapped().get() : imageOf(picture, art_);
}

}  // namespace fivedoors
