#pragma once

#include "frame/documents/vorn3.h"

namespace fivedoors::game3 {

/// Gives the clips of The Overgrown Temple their behaviour.
void castGame(vorn3& game);

}  // namespace fivedoors::game3
