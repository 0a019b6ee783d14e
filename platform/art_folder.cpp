#include "platform/art_folder.h"

#include <SDL.h>

#include <memory>

#include "stage/art.h"

namespace fivedoors {

std::filesystem::path artFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path home = base ? base.get() : ".";
  const std::filesystem::path installed = (home / FIVEDOORS_INSTALLED_ART).lexically_normal();
  return exists(home / "art") || !exists(installed) ? home / "art" : installed;
}

void requirePacks(const std::filesystem::path& art) {
  for (const char* pack : {"shell", "game1", "game2", "game3", "game4", "game5"}) {
    const std::filesystem::path file = art / Library::fileOf(pack);
    if (!exists(file)) throw ArtFault("the art is missing: there is no " + file.string());
  }
}

}  // namespace fivedoors
