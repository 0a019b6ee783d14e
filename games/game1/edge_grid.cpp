#include "games/game1/edge_grid.h"

#include <array>

#include "frame/holders/my_var1.h"

namespace fivedoors::game1 {
namespace {

using Edges = std::array<int, 4>;

constexpr int kSide = 5;
constexpr Edges kStart{13, 23, 29, 41};
constexpr Edges kGoal{13, 21, 34, 54};
constexpr int kMarked = 2;
constexpr Duration kTurnTime = 500ms;

/// Clockwise from the top. Edges are numbered in bands: five level ones, six upright ones, and so on.
constexpr Edges edgesOf(int square) {
  constexpr int kBands = 2 * kSide + 1;
  const int top = (square - 1) / kSide * kBands + (square - 1) % kSide + 1;
  return {top, top + kSide + 1, top + kBands, top + kSide};
}

}  // namespace

// The niche that showed the goal retires with the grid's own slot.
EdgeGrid::EdgeGrid(Clip& owner)
    : Task(owner, 1, &MyVar1::circle, {.bySlot = true}, {.sets = {&MyVar1::bbj1, &MyVar1::gbj1}}) {}

void EdgeGrid::arm() {
  for (const int number : kStart) edge(number).gotoAndStop(kMarked);
  for (int square = 1; square <= kSide * kSide; ++square) {
    listen(clip.child("r", square), Event::click, [=, this] { turn(square); });
  }
}

void EdgeGrid::turn(int square) {
  clip.setLocked(true);
  const Edges edges = edgesOf(square);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    edge(edges[i]).tween({.to = edge(edges[(i + 1) % edges.size()]).home(), .time = kTurnTime});
  }
  Clip& picture = clip.child("s", square);
  picture.tween({.rotation = picture.rotation() + 90, .time = kTurnTime});
  clip.after(kTurnTime + 1ms, [=, this] { endFun(square); });
}

// The edges never really move: they go home, and hand their frames on.
void EdgeGrid::endFun(int square) {
  const Edges edges = edgesOf(square);
  int handed = edge(edges.back()).frame();
  for (const int number : edges) {
    Clip& moved = edge(number);
    moved.moveTo(moved.home());
    moved.gotoAndStop(std::exchange(handed, moved.frame()));
  }
  clip.setLocked(false);

  const auto marked = [this](int number) { return edge(number).frame() == kMarked; };
  if (std::ranges::all_of(kGoal, marked) && game.holds(&MyVar1::ani_hit)) succeed();
}

}  // namespace fivedoors::game1
