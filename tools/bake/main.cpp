// fivedoors-bake: turns the sources of one pack into what the app reads.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/compiler.h"

// Whatever std::exception the bake throws ends up on standard error with exit code 1, so a calling
// build step can stop. CLI11_PARSE returns from main by itself on bad arguments or --help.
int main(int argc, char** argv) try {
  using namespace fivedoors::bake;
  std::string art;
  std::string pack;
  std::string out;
  CLI::App command("Bakes one pack of the art.");
  command.add_option("art", art, "The folder of the sources")->required();
  command.add_option("pack", pack, "shell, or game1 to game5")->required();
  command.add_option("out", out, "The folder of the baked art")->required();
  CLI11_PARSE(command, argc, argv);

  bakePack(art, pack, cacheFolder(FIVEDOORS_BUILD_DIR "/art-cache"), out, [&](int done, int of) {
    // Reports at every hundredth count, such as 100 and 200.
    if (done % 100 == 0)
      std::cout << "  " << pack << ": " << done << " of " << of << " pictures" << std::endl;
  });
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
