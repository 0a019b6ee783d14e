#pragma once

#include "frame/documents/vorn4.h"

namespace fivedoors::game4 {

/// Gives the clips of The Last Curtain their behaviour.
void castGame(vorn4& game);

}  // namespace fivedoors::game4
