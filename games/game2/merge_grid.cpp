#include "games/game2/merge_grid.h"

#include <array>

namespace fivedoors::game2 {
namespace {

constexpr int kLastBeetle = 30;  // The others follow `kAsleep` in order.
constexpr int kFirstLeaf = 15;
constexpr std::array kLeafFaces{3, 13, 9, 1, 11, 14, 5, 12, 6, 4, 2, 8, 7, 10};

// The leaves at the start. The beetle sleeps in the last cell.
constexpr std::array<int, MergeGrid::kCells> kStart{
    10, 0, 0,  9, 0, 8,   //
    0,  6, 0,  4, 2, 0,   //
    1,  0, 5,  0, 0, 12,  //
    11, 0, 14, 0, 0, 0,   //
    0,  7, 0,  0, 0, 0,   //
    13, 0, 3,  0, 0, 0,
};

constexpr Glow kPicked{.colour = 0xFFFF00, .blur = 4, .strength = 3};
constexpr Duration kMoveTime = 400ms;
constexpr Duration kFeedTime = 300ms;
constexpr double kEaten = 0.3;  // The scale and alpha to which a leaf dwindles.

}  // namespace

MergeCell MergeCell::beetle(int wants) { return {wants == kHighest ? kLastBeetle : kAsleep + wants}; }

MergeCell MergeCell::leaf(int number) {
  return {kFirstLeaf + static_cast<int>(std::ranges::find(kLeafFaces, number) - kLeafFaces.begin())};
}

bool MergeCell::movable() const { return face < kFirstLeaf || face == kLastBeetle; }

int MergeCell::value() const {
  if (face == kEmpty) return 0;
  if (face == kLastBeetle) return kHighest;
  return movable() ? face - kAsleep : kLeafFaces.at(face - kFirstLeaf);
}

MergeCell MergeCell::fed() const { return value() == kHighest ? MergeCell{kEmpty} : beetle(value() + 1); }

MergeGrid::MergeGrid(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, {}) {}

int MergeGrid::distance(int from, int to) {
  return std::abs((from - 1) / kSide - (to - 1) / kSide) + std::abs((from - 1) % kSide - (to - 1) % kSide);
}

void MergeGrid::arm() {
  for (int number = 1; const int leaf : kStart) {
    cell(number).gotoAndStop(leaf == 0 ? MergeCell::kEmpty : MergeCell::leaf(leaf).face);
    listen(cell(number), Event::click, [=, this] { tap(number); });
    ++number;
  }
  cell(kCells).gotoAndStop(MergeCell::kAsleep);
  feed(kCells);
}

void MergeGrid::tap(int number) {
  if (busy_) return;
  if (picked_ == 0 && at(number).movable()) {
    picked_ = number;
    cell(number).setGlow(kPicked);
  } else if (picked_ != 0 && distance(picked_, number) == 1) {
    move(std::exchange(picked_, 0), number);
  }
}

void MergeGrid::move(int from, int to) {
  const MergeCell beetle = at(from);
  const MergeCell met = at(to);
  const bool eats = beetle.value() == met.value();

  cell(to).setGlow(kPicked);
  cell(from).raise();
  cell(from).tween({.to = cell(to).home(), .time = kMoveTime});
  cell(to).tween(eats ? Tween{.scale = kEaten, .alpha = kEaten, .time = kMoveTime}
                      : Tween{.to = cell(from).home(), .time = kMoveTime});
  pause(kMoveTime, [=, this] {
    for (Clip* moved : {&cell(from), &cell(to)}) {
      moved->setGlow(std::nullopt);
      moved->moveTo(moved->home());
      moved->setScale(1);
      moved->setAlpha(1);
      moved->lower();
    }
    cell(from).gotoAndStop(eats ? MergeCell::kEmpty : met.face);
    cell(to).gotoAndStop(beetle.face);
    if (eats) feed(to);
  });
}

void MergeGrid::feed(int number) {
  const MergeCell next = at(number).fed();
  const auto show = [=, this] { cell(number).gotoAndStop(next.face); };
  if (next.face != MergeCell::kEmpty) return pause(kFeedTime, show);
  // The leaves go in order, so the board is empty with the last.
  show();
  succeed();
}

void MergeGrid::pause(Duration time, const Action& next) {
  const auto release = [&game = game] { game.EnabledFunc(); };
  busy_ = true;
  game.DisabledFunc();
  const auto resume = [=, this] {
    busy_ = false;
    release();
    next();
  };
  game.later(clip, time, resume, release);
}

}  // namespace fivedoors::game2
