// Plays a score on the instruments of a General MIDI soundfont.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "tools/sounds/score.h"

namespace sounds {

inline constexpr int kSampleRate = 44100;

// Left and right samples, from -1 to 1.
using Recording = std::vector<std::array<float, 2>>;

// Plays the score, the same way every time, faster than it lasts. What rings past the end of a loop sounds at
// its start, so that the loop has no seam; any other sound lasts until it has died away. Throws if the
// soundfont cannot be read or lacks an instrument, or if the sound would be silent or would clip.
Recording render(const Score& score, const std::filesystem::path& soundfont);

}  // namespace sounds
