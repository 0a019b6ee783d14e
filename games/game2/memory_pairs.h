#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors::game2 {

/// Tiles `m1` to `m31`, turned two at a time. A pair stays face up; a miss turns back.
class MemoryPairs : public Task {
 public:
  static constexpr int kPairs = 15;
  static constexpr int kTiles = 2 * kPairs + 1;
  static constexpr int kFaceDown = 1;
  static constexpr int kFaceUp = 2;

  struct Plan {
    Frame frame;
    Flag solved;
    Reveal opening;
  };

  MemoryPairs(Clip& owner, const Plan& plan);

  /// Tiles 1 and 2 are a pair, 3 and 4 the next, and so on; the last has no partner. The art shuffles them.
  static constexpr int tagOf(int tile) { return (tile + 1) / 2; }

 private:
  void arm() override;
  /// A tap on a tile.
  void fun2(int tile);
  /// The end of a turn.
  void checkFun(bool paired);
  /// The test of the goal.
  void FinalFun();

  std::vector<int> turned_;  // In this turn.
  int found_ = 0;
};

}  // namespace fivedoors::game2
