#pragma once

#include "tools/players/player.h"

// The three things of The Orchard Gate that are dragged. Each leaves the finger up, and does not wait.
namespace fivedoors::game1 {

/// Circles the finger about the crank's hub, ten degrees a move: clockwise, or back for a negative number.
void windCrank(Player& p, int moves);
/// To the left for a negative distance.
void dragLadder(Player& p, double distance);
/// Draws the gate's bolt down from the top of its slot.
void drawBolt(Player& p, int moves);

/// Enough for each of them, with a little to spare.
inline constexpr int kFullWinding = 760;
inline constexpr double kLadderAside = 100;
inline constexpr int kFullBolt = 26;

}  // namespace fivedoors::game1
