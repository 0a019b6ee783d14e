// fivedoors-bench: measures the real app in a real window, beside the floor that the machine sets.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/art_folder.h"
#include "tests/support/scratch_folder.h"
#include "tools/bench/floor.h"
#include "tools/bench/journey.h"
#include "tools/bench/launch.h"
#include "tools/bench/measure.h"
#include "tools/bench/replay.h"

namespace {

using namespace fivedoors;
using namespace fivedoors::bench;

struct Starts {
  std::vector<double> app;
  std::vector<double> blank;
  std::vector<double> blankMegabytes;
};

Starts measureStarts(const ScratchFolder& scratch) {
  constexpr int kRounds = 15;
  const std::string settings = scratch.write("settings.toml", "");
  Starts starts;
  // The two programs take turns, so that a slow spell of the machine weighs on both alike.
  for (int round = 0; round < kRounds; ++round) {
    const Launch blank = launch({FIVEDOORS_BUILD_DIR "/fivedoors-blank"});
    const Launch app = launch({FIVEDOORS_BUILD_DIR "/fivedoors", "--scale", "2", "--data", scratch / "start",
                               "--settings", settings});
    starts.blank.push_back(blank.firstPicture);
    starts.blankMegabytes.push_back(blank.megabytes);
    starts.app.push_back(app.firstPicture);
  }
  return starts;
}

double megabytesOfArt() {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder())) {
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  }
  return bytes / kMegabyte;
}

/// Tells the percentile beside its floor, and the places with most samples beyond it. Returns their ratio.
double report(const char* what, const Samples& samples, double share, double floor) {
  constexpr std::size_t kPlacesNamed = 8;
  std::vector<double> times;
  for (const auto& [place, those] : samples) times.insert(times.end(), those.begin(), those.end());
  // With 50 times and a share of 0.95, 47.5 is rounded up and the 48th smallest is taken.
  const double time = percentile(times, share);
  std::cout << what << ": " << times.size() << " measured, median " << median(times) << " ms, "
            << std::lround(100 * share) << "th percentile " << time << " ms; floor " << floor << " ms\n";

  Samples slow;
  for (const auto& [place, those] : samples) {
    for (const double t : those) {
      // The percentile itself counts as slow, so at least one place is named.
      if (t >= time) slow[place].push_back(t);
    }
  }
  // Each pass names the place with the most slow samples left and then erases it, so that the next
  // pass finds the runner-up.
  for (std::size_t named = 0; named < kPlacesNamed && !slow.empty(); ++named) {
    const auto worst =
        std::ranges::max_element(slow, {}, [](const auto& entry) { return entry.second.size(); });
    std::cout << "  " << worst->first << ": " << worst->second.size() << " of up to "
              << std::ranges::max(worst->second) << " ms\n";
    slow.erase(worst);
  }
  return time / floor;
}

void runOnAVirtualScreen(char** argv) {
  std::string wrapper = FIVEDOORS_SOURCE_DIR "/scripts/with-xvfb";
  std::vector<char*> arguments{wrapper.data()};
  // The whole argv follows the wrapper, program name and closing null included: `bench --games 1`
  // becomes `with-xvfb bench --games 1`. The null must be copied too, as execv stops at it.
  do arguments.push_back(*argv);
  while (*argv++ != nullptr);
  execv(arguments[0], arguments.data());
  // Reached only if execv fails, since otherwise the wrapper has replaced this process.
  throw std::runtime_error("there is no display, and " + wrapper + " does not start");
}

// To two decimals: 1.236 becomes 123.6, then 124, then 1.24.
double rounded(double number) { return std::round(number * 100) / 100; }

}  // namespace

// The try spans the whole body, so a step that throws a standard exception ends the run with exit
// code 1 and without the line of JSON.
int main(int argc, char** argv) try {
  std::vector<int> slots{1, 2, 3, 4, 5};
  CLI::App command("Measures the app's speed and memory. Its last line holds the figures, as JSON.");
  command.add_option("--games", slots, "Only these games, for a quick look")->check(CLI::Range(1, 5));
  CLI11_PARSE(command, argc, argv);

  // This comes after the options, so that a bad one is reported without a screen, and before the
  // measuring, since execv throws away all that this process has done.
  if (getenv("DISPLAY") == nullptr && getenv("WAYLAND_DISPLAY") == nullptr) runOnAVirtualScreen(argv);
  setenv("SDL_RENDER_VSYNC", "0", 1);     // Waiting for the display would hide what a frame costs.
  // The 0 keeps a driver that the caller has already set, whereas the 1 above overrides the
  // caller.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // The music is decoded and mixed, but not heard.
  requirePacks(artFolder());
  const ScratchFolder scratch;
  std::cout << std::fixed << std::setprecision(1) << std::unitbuf;

  std::cout << "Starting the app and a blank window in turn\n";
  const Starts starts = measureStarts(scratch);
  std::cout << "Drawing plain pictures\n";
  const Floor floor = measureFloor(slots, scratch / "floor");
  std::cout << "Working out how to play the games\n";
  // The rehearsal must come before the replay, which reads its script. The replay comes last
  // because it opens a window and starts a watcher thread in this very process, and the children
  // forked before it inherit neither.
  rehearse(slots, scratch / "rehearsal", scratch / "script");
  std::cout << "Playing them in the window\n";
  const Replayed played = replay(scratch / "script", scratch / "replay");

  const double blank = median(starts.blankMegabytes);
  std::cout << "renderer: " << played.renderer << '\n'
            << "start: " << median(starts.app) << " ms; floor " << median(starts.blank) << " ms\n"
            << "memory: " << played.megabytesOnce << " MB after one round, " << played.megabytesTwice
            << " MB after two; floor " << blank << " MB\n"
            << "idle: most at " << played.idlePlace << '\n';
  // The figures keep this order. The first three are ratios to their floors, idle is a percentage,
  // memory is the megabytes beyond the blank window's, and art is plain megabytes. The entries are
  // evaluated from top to bottom, so report prints its lines on opens before those on frames, and
  // both before the JSON.
  const nlohmann::ordered_json figures{
      {"start", rounded(median(starts.app) / median(starts.blank))},
      {"open", rounded(report("open", played.opens, 0.95, floor.decodeAndDraw))},
      {"frame", rounded(report("frame", played.frames, 0.99, floor.draw))},
      {"idle", rounded(played.idlePercent)},
      {"memory", rounded(played.megabytesTwice - blank)},
      {"art", rounded(megabytesOfArt())}};
  std::cout << figures << '\n';
} catch (const std::exception& error) {
  std::cerr << "fivedoors-bench: " << error.what() << '\n';
  return 1;
}
