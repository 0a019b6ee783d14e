// The board on the garden wall: the flame tile must be brought to the cell where the gap starts.
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

// The frames of a tile: plain, goal, fixed and empty.
enum Tile : int { P = 1, G, F, E };
constexpr int kGoalCell = 3;

SlideRules rules() {
  SlideRules rules{
      // clang-format off
      .start = {P, P, E, P, P, F,
                P, P, P, P, P, P,
                P, F, P, F, F, P,
                P, P, F, P, P, P,
                P, P, P, F, P, F,
                P, P, P, P, G, P},
      // The third row is askew: 15 and 18 slide down to the left, never straight down, and not back again.
      .neighbours = {
          {2, 7},       {1, 3, 8},        {2, 4, 9},        {3, 5, 10},       {4, 6, 11},       {5, 12},
          {1, 13, 8},   {2, 7, 9, 14},    {3, 8, 10, 15},   {4, 9, 11, 16},   {5, 10, 12, 17},  {6, 11, 18},
          {7, 19, 14},  {8, 19, 13, 15},  {9, 20, 14, 16},  {10, 21, 15, 17}, {11, 22, 16, 18}, {12, 23, 30},
          {13, 25, 20}, {14, 26, 19, 21}, {15, 27, 20, 22}, {16, 28, 21, 23}, {17, 29, 22, 24}, {18, 30, 23},
          {19, 31, 26}, {20, 32, 25, 27}, {21, 33, 26, 28}, {22, 34, 27, 29}, {23, 35, 28, 30}, {24, 36, 29},
          {25, 32},     {26, 31, 33},     {27, 32, 34},     {28, 33, 35},     {29, 34, 36},     {35, 30}},
      // clang-format on
      .empty = E,
      .fixed = F};
  rules.goal.assign(rules.start.size(), SlideRules::kAnything);
  rules.goal[kGoalCell - 1] = G;
  return rules;
}

}  // namespace

void castSlidingLock(vorn3& game) {
  castHolderOffering(game, "slide-holder", &MyVar3::puzzlesolved7, Object::match, &MyVar3::match_taken);
  game.clip.cast("slide-lock", [](Clip& lock) {
    lock.add<SlidePuzzle>(
        {.rules = rules(),
         .solved = &MyVar3::puzzlesolved7,
         .opening = {.delay = 300ms, .lockedMeanwhile = true, .from = 2, .inputOn = 3, .last = "end"}});
    retireAt(lock, 3);
  });
}

}  // namespace fivedoors::game3
