#pragma once

#include "frame/kinds/slide_puzzle.h"

namespace fivedoors::game4 {

/// Six tiles on nine cells. With three gaps a tile may have a choice, so the player presses the tile and then
/// the gap.
class SlidingTiles : public SlidePuzzle {
 public:
  explicit SlidingTiles(Clip& slot);

 private:
  static constexpr int kNone = 0;

  void armCell(int number) override;
  void press(int number);
  void deselect();

  int selected_ = kNone;
};

}  // namespace fivedoors::game4
