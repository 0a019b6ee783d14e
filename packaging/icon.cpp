// fivedoors-icon ART CACHE PNG: bakes the launcher's #app-icon into the format that desktops read.
#include <SDL_image.h>

#include <iostream>

#include "platform/image.h"
#include "tools/bake/compiler.h"

// The try block spans the whole of main, so a failure in any step ends as one line on stderr and
// exit code 1.
int main(int argc, char** argv) try {
  using namespace fivedoors;
  if (argc != 4) throw std::runtime_error("usage: fivedoors-icon ART CACHE PNG");
  constexpr double kOnePixelToAUnit = 0.5;
  bake::Compiler compiler(argv[1], "shell");
  // The picture is registered before the bake, and the number it returns is its index among the
  // baked symbols. The image is then read back from the cache folder that the bake was given.
  const int icon = compiler.picture("#app-icon", kOnePixelToAUnit, {});
  const std::filesystem::path cache = bake::cacheFolder(argv[2]);
  const Image image = imageOf(compiler.bake(cache).symbols.at(icon).picture, cache);
  if (IMG_SavePNG(image.surface.get(), argv[3]) != 0) throw std::runtime_error(SDL_GetError());
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
