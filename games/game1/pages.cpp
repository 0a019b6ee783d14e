// The page of the fruit. Cut, it shows the goal of the nursery's hexagon slide.
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castPages(vorn1& game) {
  game.clip.cast<ItemSpot>("fruit-board", {.object = Object::knife,
                                           .used = &MyVar1::knife_hit,
                                           .reveal = {.inputOff = 2, .inputOn = 10, .last = "a3"}});
}

}  // namespace fivedoors::game1
