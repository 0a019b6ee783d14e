#include "games/game1/magnet_spot.h"

#include "frame/kinds/kinds.h"

namespace fivedoors::game1 {

const std::array<MagnetSpot::Hole, 3> MagnetSpot::kHoles{{
    {"f4", &MyVar1::magnet1_hit, "round1", Object::round1, &MyVar1::round1_taken, "magnet1",
     &MyVar1::magnet1_taken},
    {"f5", &MyVar1::magnet2_hit, "round2", Object::round2, &MyVar1::round2_taken, "magnet2",
     &MyVar1::magnet2_taken},
    {"f8", &MyVar1::magnet3_hit, "round4", Object::round4, &MyVar1::round4_taken, "magnet3",
     &MyVar1::magnet3_taken},
}};

MagnetSpot::MagnetSpot(Clip& owner, int number) : Kind(owner) {
  const Hole& hole = kHoles.at(number - 1);
  clip.add<ItemSpot>({.object = Object::magnet,
                      .used = hole.used,
                      .reveal = {.inputOff = 2, .inputOn = clip.frames() - 1, .last = "a3"}});
  clip.add<ItemPickup>({.frame = "a3",
                        .items = {{hole.round, hole.object, hole.roundTaken},
                                  {hole.magnet, Object::magnet, hole.magnetTaken}}});
  clip.onFrame("a3", [this, &hole] {
    if (allUsed(game.facts)) clip[hole.magnet].off(Event::click);
  });
}

bool MagnetSpot::allUsed(const StateHolder& facts) {
  return std::ranges::all_of(kHoles, [&](const Hole& hole) { return hole.used.in(facts); });
}

}  // namespace fivedoors::game1
