#pragma once

#include <optional>

#include "frame/kinds/slide_puzzle.h"

namespace fivedoors::game5 {

/// A board on which a move takes two taps: one chooses the piece, the other the empty cell that it goes to.
class ChoosePuzzle : public SlidePuzzle {
 public:
  using SlidePuzzle::SlidePuzzle;

 private:
  void armCell(int number) override;
  void tap(int number);

  std::optional<int> chosen_;
};

}  // namespace fivedoors::game5
