/*
 * A sliding puzzle on nine cells, played with two presses: the first picks a tile, the second the
 * cell it should slide to. The base class holds the board and its rules, and this one adds the
 * choice, kept in `selected_`, which is kNone while no tile is picked.
 */
#include "games/game4/sliding_tiles.h"

#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// Cells count from 1 and 7 marks an empty one, so at the start cells 3, 4 and 6 are empty.
const SlidePuzzle::Plan kPlan{
    .frame = 2,
    .stem = "r",
    .rules = {.start = {1, 2, 7, 7, 3, 7, 4, 5, 6},
              .neighbours =
                  {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}},
              .empty = 7,
              .goal = {3, 4, 7, 7, 5, 2, 6, 1, 7}},
    .glow = {.colour = 0xFFFF00, .blur = 4, .strength = 3},
    .solved = &MyVar4::puz2,
    .opening = {.delay = kPause, .inputOff = 3, .inputOn = 7, .last = "a3"},
};

constexpr Duration kGlowLingers = 50ms;

}  // namespace

SlidingTiles::SlidingTiles(Clip& slot) : SlidePuzzle(slot, kPlan) {
  // A choice left from an earlier visit is dropped.
  slot.onFrame(plan.frame, [this] { selected_ = kNone; });
}

void SlidingTiles::armCell(int number) {
  listen(cell(number), Event::press, [=, this] { press(number); });
}

void SlidingTiles::press(int number) {
  game.playSound("numtext");
  if (selected_ == kNone) {
    if (cell(number).frame() == rules().empty) return;
    selected_ = number;
    cell(number).setGlow(plan.glow);
  } else if (rules().canSlide(board(), selected_, number)) {
    cell(number).setGlow(plan.glow);
    // The choice is cleared before the slide begins.
    slide(std::exchange(selected_, kNone), number);
  } else {
    deselect();
  }
}

void SlidingTiles::deselect() {
  const int number = std::exchange(selected_, kNone);
  // A tile picked again within the 50 ms keeps its glow: if cell 5 is dropped and pressed 30 ms
  // later, `selected_` is 5 again when this runs.
  cell(number).after(kGlowLingers, [=, this] {
    if (selected_ != number) cell(number).setGlow(std::nullopt);
  });
}

}  // namespace fivedoors::game4
