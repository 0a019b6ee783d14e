#include "games/game1/magnet_spot.h"

#include "frame/kinds/spots.h"

namespace fivedoors::game1 {

void castMagnetSpot(vorn1& game, std::string_view symbol, const MagnetSpot& spot) {
  game.clip.cast(symbol, [&my = game.my, spot](Clip& hole) {
    hole.add<ItemSpot>({.object = Object::magnet,
                        .used = spot.used,
                        .reveal = {.inputOff = 2, .inputOn = spot.inputOn, .last = "a3"}});
    hole.add<ItemPickup>({.frame = "a3", .items = {spot.disc, spot.magnet}});
    hole.onFrame("a3", [&my, &hole, magnet = spot.magnet.name] {
      if (!(my.magnet1_hit && my.magnet2_hit && my.magnet3_hit)) return;
      // The last hole keeps the magnet, and shows it stuck fast to its grate.
      constexpr int kSpent = 2;
      hole[magnet].off(Event::click);
      hole[magnet].gotoAndStop(kSpent);
    });
  });
}

}  // namespace fivedoors::game1
