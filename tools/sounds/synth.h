#pragma once

#include <array>
#include <vector>

#include "tools/sounds/score.h"

namespace sounds {

inline constexpr int kSampleRate = 44100;

// Left and right samples, from -1 to 1.
using Recording = std::vector<std::array<float, 2>>;

// Plays the score, the same way every time. What rings past the end of a loop sounds at its start, so that
// the loop has no seam. Throws if the sound would be silent or would clip.
Recording synthesise(const Score& score);

}  // namespace sounds
