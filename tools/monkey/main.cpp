// fivedoors-monkey: many random runs of the games, in search of a dead end.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <syncstream>
#include <thread>

#include "platform/art_folder.h"
#include "tools/monkey/monkey.h"

int main(int argc, char** argv) {
  using namespace fivedoors;
  namespace fs = std::filesystem;
  std::vector<int> slots{1, 2, 3, 4, 5};
  unsigned first = 1;
  unsigned count = 1000;
  // hardware_concurrency() may return 0 when the number is unknown, and without a worker no seed
  // would be played.
  unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
  bool tell = false;
  CLI::App command("Plays the games at random, and tells each seed after which one cannot be finished.");
  command.add_option("games", slots, "Their numbers (all five)")->check(CLI::Range(1, 5));
  command.add_option("--first", first, "The first seed (1)");
  command.add_option("--seeds", count, "How many seeds for each game (1000)");
  command.add_option("-j,--jobs", jobs, "How many at a time")->check(CLI::PositiveNumber);
  command.add_flag("--diary", tell, "Print the commands of a failed run, as the drive tool reads them");
  CLI11_PARSE(command, argc, argv);

  // The process number keeps the folders of simultaneous runs apart.
  const fs::path scratch = fs::temp_directory_path() / ("fivedoors-monkey-" + std::to_string(getpid()));
  std::atomic<int> failures = 0;
  for (const int slot : slots) {
    std::atomic<unsigned> next = first;
    // Each worker builds its own Library and Monkey, as a Monkey stores its reference result
    // without a lock.
    const auto work = [&] {
      Library library(artFolder());
      Monkey monkey(library, slot);
      // Workers draw seeds from the shared counter, so a slow seed holds up one of them only. With
      // first 1 and count 1000, a worker stops once it draws 1001 or more.
      for (unsigned seed = next++; seed < first + count; seed = next++) {
        const fs::path data = scratch / std::to_string(seed);
        std::vector<std::string> diary;
        if (const auto fault = monkey.play(seed, data, tell ? &diary : nullptr)) {
          // Collects the diary and the verdict and prints them as one block, unmixed with other
          // workers' output.
          std::osyncstream out(std::cout);
          for (const std::string& line : diary) out << line << '\n';
          out << "game " << slot << ", seed " << seed << ": " << *fault << std::endl;
          ++failures;
        }
        fs::remove_all(data);
      }
    };
    // Declared last, so destroyed first: the threads are joined while the counter and the lambda
    // they refer to still exist.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < jobs; ++i) workers.emplace_back(work);
  }
  fs::remove_all(scratch);
  std::cout << slots.size() * count - failures << " passed, " << failures << " failed\n";
  return failures > 0 ? 1 : 0;
}
