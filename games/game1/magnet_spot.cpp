#include "games/game1/magnet_spot.h"

#include "frame/documents/vorn1.h"
#include "frame/kinds/spots.h"

namespace fivedoors::game1 {

void addMagnetSpot(Clip& clip, const MagnetSpot& spot) {
  clip.add<ItemSpot>({.object = Object::magnet,
                      .used = spot.used,
                      .reveal = {.inputOff = 2, .inputOn = spot.inputOn, .last = "a3"}});
  clip.add<ItemPickup>({.frame = "a3", .items = {spot.disc, spot.magnet}});
  clip.onFrame("a3", [&clip, magnet = spot.magnet.name] {
    const MyVar1& my = clip.nearest<vorn1>().my;
    if (my.magnet1_hit && my.magnet2_hit && my.magnet3_hit) clip[magnet].off(Event::click);
  });
}

}  // namespace fivedoors::game1
