#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors::game2 {

/// What a square of the merge grid shows: its frame, and what that means.
struct MergeCell {
  static constexpr int kAsleep = 1;  ///< The beetle, before it wants its first number.
  static constexpr int kEmpty = 29;
  static constexpr int kHighest = 14;

  int face;

  static MergeCell beetle(int wants);
  static MergeCell leaf(int number);

  bool movable() const;
  /// The number on the leaf, or the one that the beetle wants; 0 if there is none.
  int str() const;
  /// What the beetle becomes when it has eaten: it wants the next number, or is gone after the last.
  MergeCell fed() const;
};

/// A beetle walks a board of six by six, eating the numbered leaves in order and pushing past the others.
class MergeGrid : public Task {
 public:
  static constexpr int kSide = 6;
  static constexpr int kCells = kSide * kSide;

  struct Plan {
    Frame frame;
    Flag solved;
    Reveal opening;
  };

  MergeGrid(Clip& owner, const Plan& plan);

  /// Cells count from 1, row by row.
  static int distance(int from, int to);
  MergeCell at(int number) const { return {cell(number).frame()}; }

 private:
  Clip& cell(int number) const { return clip.child("m", number); }

  void arm() override;
  /// A tap on a cell.
  void fun1(int number);
  void move(int from, int to);
  /// The end of a merge's travel.
  void endFun1(int from, int to);
  /// The beetle in this cell has eaten, or wakes.
  void dfun1(int number);
  /// The test of the goal.
  void checkFun();
  /// Holds input back for a while, and then goes on.
  void pause(Duration time, const Action& next);

  int picked_ = 0;
  bool busy_ = false;
};

}  // namespace fivedoors::game2
