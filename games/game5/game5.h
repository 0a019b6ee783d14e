#pragma once

#include "frame/documents/vorn5.h"

namespace fivedoors::game5 {

/// Gives the clips of The Moonlit Marsh their behaviour.
void castGame(vorn5& game);

}  // namespace fivedoors::game5
