#pragma once

#include <span>

#include "tools/players/player.h"

namespace fivedoors::game3 {

/// One drag through these dots of the great door's lock, resting on each.
void dragThrough(Player& p, std::span<const int> dots);

}  // namespace fivedoors::game3
