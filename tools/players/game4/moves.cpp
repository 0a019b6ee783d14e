/*
 * Works the puzzles of game4 through a Player's pointer. Where the answer depends on how the
 * puzzle stands, it is read off the showing clips: turnsToGoal searches for the turns that
 * turnWheels then taps out, and setPiecesUpright measures each piece. The way and the slides for
 * the other two come from the caller.
 */
#include "tools/players/game4/moves.h"

#include "games/game4/two_wheels.h"
#include "tools/players/search.h"

namespace fivedoors::game4 {

void steerBlocks(Player& p, std::string_view way) {
  constexpr std::string_view kButtons = "URLD";
  constexpr Duration kAcrossTheMaze = 1200ms;
  for (const char direction : way) {
    // The letter's place in kButtons picks the button: U is s1, R is s2, L is s3 and D is s4.
    const auto button = p.pointOf("s" + std::to_string(kButtons.find(direction) + 1));
    if (!button) throw Stuck("the maze does not answer");
    p.driver.press(*button);
    p.driver.wait(kAcrossTheMaze);
    p.driver.release(*button);
  }
}

void slideTiles(Player& p, const std::vector<std::pair<int, int>>& slides) {
  for (const auto& [from, to] : slides) {
    p.tap("r" + std::to_string(from));
    p.tap("r" + std::to_string(to));
  }
}

std::vector<int> turnsToGoal(const Player& p) {
  const auto turns = [](const WheelTiles& tiles, auto offer) {
    for (const int wheel : {1, 2}) offer(wheel, tiles.turned(wheel));
  };
  const auto way = shortestWay<int>(p.behaviour<TwoWheels>().tiles(), turns,
                                    [](const WheelTiles& tiles) { return tiles.solved(); });
  if (!way) throw Stuck("the wheels cannot reach their goal");
  return *way;
}

void turnWheels(Player& p, const std::vector<int>& wheels) {
  for (const int wheel : wheels) p.tap("h" + std::to_string(wheel));
}

void setPiecesUpright(Player& p) {
  constexpr int kPieces = 12;
  constexpr int kTapsInACircle = 12;
  constexpr double kStep = 360.0 / kTapsInACircle;
  for (int number = 1; number <= kPieces; ++number) {
    const std::string piece = "a" + std::to_string(number);
    const long turned = std::lround(p.clip(piece).rotation() / kStep);
    // A piece at 90 degrees is 3 steps round and gets 9 taps, one at -90 gets 3; the remainder
    // turns 12 taps into 0 for an upright piece.
    for (long taps = (kTapsInACircle - turned) % kTapsInACircle; taps > 0; --taps) p.tap(piece);
  }
}

}  // namespace fivedoors::game4
