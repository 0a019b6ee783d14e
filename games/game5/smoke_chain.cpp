// The hearth by the hut: five objects, in the order of the recipe, make the smoke.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

// Each stage that is done leads on to the next, so the clip opens on the first that is not.
void smokeChain(Clip& hearth) {
  hearth.add<ItemSpot>(
      {.object = Object::stick1, .used = &MyVar5::stick_hitted1, .reveal = Reveal::over(2, 19)});
  hearth.add<ItemPickup>(
      {.frame = "s1", .items = {{"sk", Object::fireStick, &MyVar5::firestick_taken}}, .next = "s2"});
  hearth.add<ItemSpot>({.frame = "s2",
                        .target = "w2",
                        .object = Object::bucket,
                        .needs = &MyVar5::process_seen,
                        .used = &MyVar5::bucket_hitted,
                        .reveal = {.last = "s3"}});
  hearth.add<ItemSpot>({.frame = "s3",
                        .target = "w3",
                        .object = Object::flower,
                        .used = &MyVar5::flower_hitted,
                        .reveal = Reveal::over(22, 29)});
  hearth.add<ItemSpot>({.frame = "s5",
                        .target = "w4",
                        .object = Object::waterBucket,
                        .used = &MyVar5::water_hitted1,
                        .reveal = Reveal::over(30, 68)});
  hearth.add<ItemSpot>({.frame = "s7",
                        .target = "ws",
                        .object = Object::returnedJug,
                        .used = &MyVar5::jug_hitted1,
                        .reveal = Reveal::over(69, 85)});
  hearth.add<ItemPickup>({.frame = "s9", .items = {{"sk1", Object::smoke, &MyVar5::smoke_taken}}});
}

}  // namespace

void castSmokeChain(vorn5& game) {
  game.clip.cast("hearth-slot", [](Clip& slot) {
    slot.add<CloseUp>({.changed = &MyVar5::stick_hitted1});
    showOnceSet(slot, 3, "kettle", &MyVar5::bucket_hitted);
    showUntilSet(slot, 2, "knife", &MyVar5::knife_taken);
  });
  game.clip.cast("smoke-chain", smokeChain);
}

}  // namespace fivedoors::game5
