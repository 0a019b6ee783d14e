#pragma once

#include "frame/documents/vorn2.h"

namespace fivedoors::game2 {

/// Gives the clips of The Captain's House their behaviour.
void castGame(vorn2& game);

}  // namespace fivedoors::game2
