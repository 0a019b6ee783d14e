#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stage/art.h"

namespace fivedoors {

/// A seeded random player that looks for dead ends. It lets the game's own player get somewhere, breaks in at
/// a random moment, and taps, drags, holds, leaves, loses the network and is killed. Then the game must still
/// be sound, and be finished.
class Monkey {
 public:
  Monkey(Library& library, int slot);

  /// What went wrong, if anything. Even seeds run on "ARM" and odd ones on "x86". `data` is an empty folder.
  /// `diary`, if given, receives every command, as the drive tool reads them; "kill" stands where that must
  /// be started again.
  std::optional<std::string> play(unsigned seed, const std::filesystem::path& data,
                                  std::vector<std::string>* diary = nullptr);

 private:
  class Run;

  Library& library_;
  int slot_;
  /// What an undisturbed play-through has left in the bar at its end.
  std::optional<std::vector<int>> leftOver_;
};

}  // namespace fivedoors
