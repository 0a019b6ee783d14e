#pragma once

#include "tools/players/player.h"

// The places of The Last Curtain, and how its puzzles are worked by hand.
namespace fivedoors::game4 {

inline constexpr Where kLobby{"main"};
inline constexpr Where kLetterBox{"main", 1};
inline constexpr Where kTokenBox{"main", 2};
inline constexpr Where kMazePanel{"main", 3};
inline constexpr Where kExitDoor{"main", 4};
inline constexpr Where kPlaybill{"main", 5};

inline constexpr Where kWorkshop{"f1"};
inline constexpr Where kTokenSockets{"f1", 1};
inline constexpr Where kFiveDialLock{"f1", 2};
inline constexpr Where kPaperBox{"f1", 3};
inline constexpr Where kSpannerSpot{"f1", 4};
inline constexpr Where kScrewPanel{"f1", 5};

inline constexpr Where kStage{"f2"};
inline constexpr Where kEasel{"f2", 1};
inline constexpr Where kShapeLock{"f2", 2};
inline constexpr Where kLantern{"f2", 3};

inline constexpr Where kDressingRoom{"f3"};
inline constexpr Where kSlidingTiles{"f3", 1};
inline constexpr Where kTwoWheels{"f3", 2};
inline constexpr Where kMask{"f3", 3};
inline constexpr Where kNumberLock{"f3", 4};
inline constexpr Where kGrate{"f3", 5};

/// Up, right, left and down, by their first letters.
inline constexpr std::string_view kWayThroughTheMaze = "RDRURDLUL";

/// Holds each direction until both blocks have stopped.
void steerBlocks(Player& p, std::string_view way);
void slideTiles(Player& p, const std::vector<std::pair<int, int>>& slides);
/// The fewest turns, each as its wheel's number, that solve the open safe.
std::vector<int> turnsToGoal(const Player& p);
void turnWheels(Player& p, const std::vector<int>& wheels);
void setPiecesUpright(Player& p);

}  // namespace fivedoors::game4
