#include "games/game5/choose_puzzle.h"

#include <utility>

namespace fivedoors::game5 {

void ChoosePuzzle::armCell(int number) {
  listen(cell(number), Event::click, [=, this] { tap(number); });
}

void ChoosePuzzle::tap(int number) {
  Clip& tapped = cell(number);
  if (tapped.frame() == rules().empty) {
    if (!chosen_ || !rules().canSlide(board(), *chosen_, number)) return;
    tapped.setGlow(plan.glow);
    slide(*std::exchange(chosen_, std::nullopt), number);
  } else if (chosen_) {
    // Any piece drops the choice, and is not chosen in its place.
    cell(*std::exchange(chosen_, std::nullopt)).setGlow(std::nullopt);
  } else {
    chosen_ = number;
    tapped.setGlow(plan.glow);
    tapped.raise();
  }
}

}  // namespace fivedoors::game5
