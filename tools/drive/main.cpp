// fivedoors-drive: the whole app without a window, on a virtual clock, at the orders of its standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/art_folder.h"
#include "platform/settings_file.h"
#include "tools/drive/console.h"

// The try block spans the whole function, so a failure during the set-up also ends in a message
// and exit code 1.
int main(int argc, char** argv) try {
  using namespace fivedoors;
  std::string data;
  std::string settingsFile;
  std::string processor;
  unsigned seed = 1;
  CLI::App command("Runs Five Doors without a window. Reads one command a line and answers each in JSON.");
  command.add_option("--data", data, "The folder of the stores")->required();
  command.add_option("--settings", settingsFile, "A settings file");
  command.add_option("--processor", processor, "The processor to report (ARM)");
  command.add_option("--seed", seed, "Of the random numbers");
  CLI11_PARSE(command, argc, argv);

  Library library(artFolder());
  requirePacks(library.folder());
  const Settings settings =
      settingsFile.empty() ? defaultSettings(library.folder()) : readSettings(settingsFile, library.folder());
  // The option wins over the settings file, and "ARM" is used if neither names a processor.
  HeadlessDevice device(data, processor.empty() ? settings.processor.value_or("ARM") : processor);
  device.setNetwork(settings.network.value_or(true));
  App app(device, library, settings, seed);

  Console console(app, device);
  // finished() is tested before the read, so after a quit the tool ends without waiting for
  // another line.
  for (std::string line; !console.finished() && std::getline(std::cin, line);) {
    // endl flushes, so that a program at the other end of a pipe gets each answer before it sends
    // its next command.
    std::cout << console.answer(line) << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
