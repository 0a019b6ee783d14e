#pragma once

#include "frame/documents/vorn1.h"

namespace fivedoors::game1 {

/// Gives the clips of The Orchard Gate their behaviour.
void castGame(vorn1& game);

}  // namespace fivedoors::game1
