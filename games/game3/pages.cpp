// The three objects that are examined: the matchbox, the map and the bee box.
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

// What the page gives takes the place of the examined object, and the page closes.
void tradeFor(vorn3& game, Clip& page, Object::Id examined, Object::Id found, Flag taken) {
  page.add<ItemPickup>({.frame = "end",
                        .items = {{"pt1", found, taken}},
                        .first = [&game, examined] { game.PanelSpliceFun(examined); },
                        .then = [&game] { game.btncloserfuns(); }});
}

}  // namespace

void castPages(vorn3& game) {
  game.clip.cast("matchbox-page", [&game](Clip& page) {
    page.add<TapReveal>({.target = "mc2", .opened = &MyVar3::open1, .reveal = restOf(page)});
    tradeFor(game, page, Object::match, Object::fire, &MyVar3::fire_taken);
  });

  game.clip.cast<CluePeek>("map-page", {.frame = 1, .seen = &MyVar3::seen_1});

  game.clip.cast("bee-box-page", [&game](Clip& page) {
    page.add<ItemSpot>(
        {.target = "mc2", .object = Object::straw, .used = &MyVar3::straw_hitted, .reveal = {.last = "end"}});
    tradeFor(game, page, Object::bees, Object::setq, &MyVar3::setq_taken);
  });
}

}  // namespace fivedoors::game3
