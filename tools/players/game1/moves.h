#pragma once

#include "tools/players/player.h"

// The moves of The Orchard Gate that are more than a tap. Each leaves the finger up, and does not wait.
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
inline constexpr int kFullBolt = 18;

/// Steers the maze's marker straight to each of these clips of the board in turn.
void steerThrough(Player& p, const std::vector<std::string_view>& clips);
inline const std::vector<std::string_view> kWayThroughMaze{"t5",  "t4",  "t7",  "t6", "t11",
                                                           "t14", "t15", "t17", "mm"};

/// The squares to turn, in a shortest solution of the grid.
inline const std::vector<int> kGridTurns{11, 12, 7, 8, 7, 8, 9, 9, 17, 22, 23, 23, 24, 24};

}  // namespace fivedoors::game1
