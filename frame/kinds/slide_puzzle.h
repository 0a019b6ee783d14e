#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// Ends a move of two cells: each goes back to its place, without its glow, and shows the other's frame.
void swapFaces(Clip& one, Clip& other);

/// The rules of a board of sliding tiles. A board is the frame that each cell shows; cells count from 1.
struct SlideRules {
  using Board = std::vector<int>;
  static constexpr int kAnything = 0;

  Board start;
  std::vector<std::vector<int>> neighbours;  ///< For each cell, where its tile may slide.
  int empty;
  int fixed = 0;  ///< The frame of a tile that never moves.
  Board goal;

  bool canSlide(const Board& board, int from, int to) const;
  /// The first empty cell that the tile can slide to.
  std::optional<int> gapFor(const Board& board, int cell) const;
  bool solved(const Board& board) const;
};

/// A tap slides a tile into the gap beside it. The cells never really move: they swap their frames
/// afterwards.
class SlidePuzzle : public Task {
 public:
  struct Plan {
    Frame frame = 1;
    std::string_view stem = "m";
    SlideRules rules;
    Glow glow{.blur = 7};
    Duration time = 400ms;
    Duration gapTime = 400ms;  ///< Of the gap's own way to where the tile was.
    Condition needs;
    Flag solved;
    Reveal opening;
    Consequences also;
  };

  SlidePuzzle(Clip& owner, const Plan& plan);

  const SlideRules& rules() const { return plan.rules; }
  SlideRules::Board board() const;

 protected:
  Clip& cell(int number) const { return clip.child(plan.stem, number); }
  virtual void armCell(int number);
  void slide(int from, int to);

  const Plan plan;

 private:
  void arm() override;

  bool sliding_ = false;
};

}  // namespace fivedoors
