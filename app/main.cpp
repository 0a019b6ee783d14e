/*
 * Turns the command line into options and settings, then builds the library, the desktop and the
 * app, and runs the desktop on the app's stage. Each of the three uses the one before, and they
 * are destroyed in reverse, so the app is gone before the device it listens to. A standard
 * exception thrown on the way is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/app.h"
#include "platform/art_folder.h"
#include "platform/desktop.h"
#include "platform/machine.h"
#include "platform/settings_file.h"

int main(int argc, char** argv) try {
  using namespace fivedoors;
  // The defaults are filled in before parsing, so an option that is left out keeps its value and
  // the help text can show it.
  DesktopOptions options{.art = artFolder(), .data = machine::dataFolder()};
  std::filesystem::path settingsFile = machine::settingsFile();

  CLI::App command("Five Doors: five point-and-click room puzzles.", "fivedoors");
  command.set_version_flag("--version", "Five Doors " FIVEDOORS_VERSION);
  command.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen (F11 switches)");
  command.add_option("--scale", options.window.scale, "The window's first size, as a multiple of 800 by 480")
      ->check(CLI::Range(0.5, 8.0).description(""))
      ->type_name("FACTOR");
  command.add_option("--data", options.data, "Where progress is saved, in place of " + options.data.string())
      ->type_name("DIR");
  // Kept to tell whether the option was given, which the path can't show because it starts with a
  // default.
  const CLI::Option* namesSettings =
      command.add_option("--settings", settingsFile, "The settings, in place of " + settingsFile.string())
          ->type_name("FILE");
  // The macro returns from main by itself after a help or version request or a parse error.
  CLI11_PARSE(command, argc, argv);

  // Without --settings the defaults hold when there is no file, but a file that is named and missing is most
  // likely mistyped.
  if (*namesSettings && settingsFile.empty()) throw std::runtime_error("--settings names no file");
  if (*namesSettings && !exists(settingsFile)) {
    throw std::runtime_error("there is no " + settingsFile.string() + " to read the settings from");
  }
  const Settings settings = readSettings(settingsFile, options.art);
  requirePacks(options.art);

  Library library(options.art);
  Desktop desktop(options, settings);
  const App app(desktop, library, settings, std::random_device()());
  desktop.run(app.stage());
} catch (const std::exception& error) {
  std::cerr << "fivedoors: " << error.what() << '\n';
  return 1;
}
