#pragma once

#include "tools/players/player.h"

// The steps in the study, the nursery, the glasshouse and the loft, in groups by what they need.
namespace fivedoors::game1 {

Steps studyFinds(Player& p);
/// Needs the magnet and the way to the loft. Fishes all three holes, the bakehouse's too.
Steps magnetRounds(Player& p);
/// Needs both cogs.
Steps studyDoor(Player& p);
/// Needs the chimney's clue, and gives the sweet.
Steps loftButtons(Player& p);
/// Needs the five gems.
Steps nurseryDoor(Player& p);
/// Needs the four rabbits in their niche, and gives the knife and the doll.
Steps glasshouseFinds(Player& p);
/// Needs the doll, and ends with the whole word known or, after a slow run, its beginning.
Steps mazeRun(Player& p);
/// Needs the telescope, and gives the arrow.
Steps loftTrunk(Player& p);
/// Needs the arrow, the bow and the thread, and gives the fruit.
Steps fruitMachine(Player& p);
/// Needs the fruit cut, and gives the gate's lock.
Steps toyCupboard(Player& p);

/// Steers the maze's marker straight to each of these clips of the board in turn.
void steerThrough(Player& p, const std::vector<std::string_view>& clips);
inline const std::vector<std::string_view> kWayThroughMaze{"t5",  "t4",  "t7",  "t6", "t11",
                                                           "t14", "t15", "t17", "mm"};

/// The squares to turn, in a shortest solution of the grid.
inline const std::vector<int> kGridTurns{11, 12, 7, 8, 7, 8, 9, 9, 17, 22, 23, 23, 24, 24};

}  // namespace fivedoors::game1
