/*
 * Finds the folder of the baked art and checks that it is complete. Both functions draw on the
 * same two candidate places, so the error can name each place where art was expected.
 */
#include "platform/art_folder.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "stage/art.h"

namespace fivedoors {
namespace {

namespace fs = std::filesystem;

/// Beside the program, as in a build, and where an installation puts it.
std::vector<fs::path> artPlaces() {
  // SDL hands over ownership of this string, hence the deleter. It may be null, and then the
  // working directory stands in.
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const fs::path home = base ? base.get() : ".";
  return {home / "art", (home / FIVEDOORS_INSTALLED_ART).lexically_normal()};
}

}  // namespace

fs::path artFolder() {
  const std::vector<fs::path> places = artPlaces();
  // The installed place wins only if it exists and the first does not. With neither there, the
  // first is returned, and requirePacks reports the lack.
  return exists(places[0]) || !exists(places[1]) ? places[0] : places[1];
}

void requirePacks(const fs::path& art) {
  std::vector<fs::path> places = artPlaces();
  // A folder that is not one of the usual places was chosen by the caller, so the message names
  // that one alone.
  if (std::ranges::find(places, art) == places.end()) places = {art};
  for (const char* pack : {"shell", "game1", "game2", "game3", "game4", "game5"}) {
    if (exists(art / Library::fileOf(pack))) continue;
    std::string where =
        "the art is missing: there is no " + Library::fileOf(pack).string() + " in " + places[0].string();
    for (std::size_t i = 1; i < places.size(); ++i) where += ", nor in " + places[i].string();
    throw ArtFault(where);
  }
}

}  // namespace fivedoors
