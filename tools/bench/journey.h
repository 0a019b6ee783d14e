#pragma once

#include <filesystem>
#include <vector>

#include "stage/settings.h"

namespace fivedoors::bench {

/// The settings of both the rehearsal and the replay.
inline const Settings kSettings{.processor = "ARM", .network = true};

/// Plays the games, twice over, from the splash on, and looks into every close-up on the way. Writes down
/// what it did as the drive tool's `wait` and pointer commands, and among them:
///   rest      a game stands still on its first view
///   finished  a game shows its final page
///   again     the second round begins
/// It plays in a process of its own, so that the search for a puzzle's solution does not count as the app's
/// memory.
void rehearse(const std::vector<int>& slots, const std::filesystem::path& scratch,
              const std::filesystem::path& script);

}  // namespace fivedoors::bench
