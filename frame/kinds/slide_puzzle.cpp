/*
 * Plays a sliding-tile board whose state is the frame that each cell shows; `board` reads it
 * afresh for each tap and check. A tap asks the rules for a gap, `slide` moves tile and gap to
 * each other's places with input held, and `swapFaces` then sends both home with their frames
 * exchanged. The goal is compared only after that exchange.
 */
#include "frame/kinds/slide_puzzle.h"

namespace fivedoors {

void swapFaces(Clip& one, Clip& other) {
  const int face = one.frame();
  one.gotoAndStop(other.frame());
  other.gotoAndStop(face);
  for (Clip* cell : {&one, &other}) {
    cell->setGlow(std::nullopt);
    cell->moveTo(cell->home());
    cell->lower();
  }
}

bool SlideRules::canSlide(const Board& board, int from, int to) const {
  // Cells count from 1 and the vectors from 0. With empty 9, board {9, 4} and neighbours {{2},
  // {1}}, a move from 2 to 1 finds tile 4, gap 9 and a 1 in the second list, so it is allowed.
  return board[from - 1] != empty && board[from - 1] != fixed && board[to - 1] == empty &&
         std::ranges::count(neighbours[from - 1], to) > 0;
}

std::optional<int> SlideRules::gapFor(const Board& board, int cell) const {
  for (const int neighbour : neighbours[cell - 1]) {
    if (canSlide(board, cell, neighbour)) return neighbour;
  }
  return std::nullopt;
}

bool SlideRules::solved(const Board& board) const {
  // The lengths must match too. Goal {0, 3} accepts {5, 3} but not {5, 4}.
  return std::ranges::equal(board, goal,
                            [](int shown, int wanted) { return wanted == kAnything || shown == wanted; });
}

SlidePuzzle::SlidePuzzle(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, plan.also), plan(plan) {}

SlideRules::Board SlidePuzzle::board() const {
  SlideRules::Board board;
  for (int number = 1; number <= std::ssize(rules().start); ++number) board.push_back(cell(number).frame());
  return board;
}

void SlidePuzzle::arm() {
  // Leaving the frame in mid-slide drops the step that clears this, and it would then block later
  // slides.
  sliding_ = false;
  for (int number = 1; number <= std::ssize(rules().start); ++number) {
    cell(number).gotoAndStop(rules().start[number - 1]);
    armCell(number);
  }
}

void SlidePuzzle::armCell(int number) {
  listen(cell(number), Event::click, [=, this] {
    if (const auto gap = rules().gapFor(board(), number)) slide(number, *gap);
  });
}

void SlidePuzzle::slide(int from, int to) {
  Clip& tile = cell(from);
  Clip& gap = cell(to);
  // Another animation's end may have turned input on in the middle of a slide.
  if (std::exchange(sliding_, true)) return;

  tile.setGlow(plan.glow);
  tile.raise();
  tile.tween({.to = gap.home(), .time = plan.time});
  gap.tween({.to = tile.home(), .time = plan.gapTime});
  game.holdInput(clip, plan.time, [this, &tile, &gap] {
    swapFaces(tile, gap);
    sliding_ = false;
    if (rules().solved(board()) && game.holds(plan.needs)) succeed();
  });
}

}  // namespace fivedoors
