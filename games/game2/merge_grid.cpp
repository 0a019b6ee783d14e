/*
 * Runs a board puzzle in which a beetle eats the leaves 1 to 14 in order. What lies where is kept
 * only in the cells' frames: MergeCell turns a frame into a number and back, and MergeGrid reads
 * it afresh for each decision. One tap picks the beetle, and the next, on a neighbour, goes
 * through fun1() to move(). After the travel the two squares swap, or endFun1() and dfun1() feed
 * the beetle and checkFun() looks for an empty board. busy_ refuses taps meanwhile.
 */
#include "games/game2/merge_grid.h"

#include <array>

#include "frame/kinds/slide_puzzle.h"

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

// Leaf frames follow the order of kLeafFaces, not of the numbers: 9 is third there, so its frame
// is 15 + 2 = 17. A number that is not in the table gives 15 + 14 = 29, which is kEmpty.
MergeCell MergeCell::leaf(int number) {
  return {kFirstLeaf + static_cast<int>(std::ranges::find(kLeafFaces, number) - kLeafFaces.begin())};
}

bool MergeCell::movable() const { return face < kFirstLeaf || face == kLastBeetle; }

int MergeCell::str() const {
  if (face == kEmpty) return 0;
  if (face == kLastBeetle) return kHighest;
  return movable() ? face - kAsleep : kLeafFaces.at(face - kFirstLeaf);
}

MergeCell MergeCell::fed() const { return str() == kHighest ? MergeCell{kEmpty} : beetle(str() + 1); }

MergeGrid::MergeGrid(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, {}) {}

// From 6 to 7 it is 1 + 5 = 6, so the end of one row is no neighbour of the next row's start.
int MergeGrid::distance(int from, int to) {
  return std::abs((from - 1) / kSide - (to - 1) / kSide) + std::abs((from - 1) % kSide - (to - 1) % kSide);
}

void MergeGrid::arm() {
  for (int number = 1; const int leaf : kStart) {
    cell(number).gotoAndStop(leaf == 0 ? MergeCell::kEmpty : MergeCell::leaf(leaf).face);
    listen(cell(number), Event::click, [=, this] { fun1(number); });
    ++number;
  }
  cell(kCells).gotoAndStop(MergeCell::kAsleep);
  dfun1(kCells);
}

void MergeGrid::fun1(int number) {
  if (busy_) return;
  if (picked_ == 0 && at(number).movable()) {
    picked_ = number;
    cell(number).setGlow(kPicked);
  } else if (picked_ != 0 && distance(picked_, number) == 1) {
    move(std::exchange(picked_, 0), number);
  }
}

void MergeGrid::move(int from, int to) {
  // An empty square counts 0, and the waking in arm() leaves the beetle wanting at least 1, so the
  // two can't match.
  const bool eats = at(from).str() == at(to).str();
  cell(to).setGlow(kPicked);
  cell(from).raise();
  cell(from).tween({.to = cell(to).home(), .time = kMoveTime});
  cell(to).tween(eats ? Tween{.scale = kEaten, .alpha = kEaten, .time = kMoveTime}
                      : Tween{.to = cell(from).home(), .time = kMoveTime});
  pause(kMoveTime, [=, this] { eats ? endFun1(from, to) : swapFaces(cell(from), cell(to)); });
}

// A merge is a swap with the square that the leaf has left empty.
void MergeGrid::endFun1(int from, int to) {
  cell(to).gotoAndStop(MergeCell::kEmpty);
  cell(to).setScale(1);
  cell(to).setAlpha(1);
  swapFaces(cell(from), cell(to));
  dfun1(to);
}

// Unless the beetle is gone, show() waits, and checkFun() still finds it in this cell. The test
// can pass only after 14 is eaten, when the cell is cleared at once.
void MergeGrid::dfun1(int number) {
  const MergeCell next = at(number).fed();
  const auto show = [=, this] { cell(number).gotoAndStop(next.face); };
  next.face == MergeCell::kEmpty ? show() : pause(kFeedTime, show);
  checkFun();
}

void MergeGrid::checkFun() {
  for (int number = 1; number <= kCells; ++number) {
    if (at(number).face != MergeCell::kEmpty) return;
  }
  succeed();
}

void MergeGrid::pause(Duration time, const Action& next) {
  busy_ = true;
  game.holdInput(clip, time, [=, this] {
    // This must come before next(), which may pause again: endFun1() leads to dfun1(), and that
    // sets busy_ anew.
    busy_ = false;
    next();
  });
}

}  // namespace fivedoors::game2
