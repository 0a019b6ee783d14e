// The crossing, view "f2". Its hive, frog shrine and objects puzzle have files of their own.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

void waterSpot(Clip& lily) {
  const Reveal blooming = Reveal::over(2, 37);
  lily.add<ItemSpot>({.object = Object::water, .used = &MyVar5::water_hitted, .reveal = blooming});
  // The jug has no pickup and no taken flag, so a game that was saved during the reveal is owed it on "s1".
  const auto returnJug = [&game = lily.nearest<vorn5>()] {
    if (!game.pannals.holds(Object::returnedJug) && !game.my.jug_hitted1)
      game.subtakeInv(Object::returnedJug);
  };
  lily.onFrame(blooming.inputOn, returnJug);
  lily.onFrame("s1", returnJug);
  lily.add<ItemPickup>({.frame = "s1", .items = {{"sk1", Object::fly, &MyVar5::fly_taken}}});
}

void axeSpot(Clip& trunk) {
  const Reveal chopping = Reveal::over(2, 78);
  trunk.add<ItemSpot>({.object = Object::axe, .used = &MyVar5::axe_hitted, .reveal = chopping});
  trunk.onFrame(chopping.inputOn, [&trunk] { trunk.nearest<ZoomChooser>().endFun(); });
}

}  // namespace

void castCrossing(vorn5& game) {
  game.clip.cast("crossing", [](Clip& view) {
    view.add<SlotChooser>({.slots = {{.done = &MyVar5::bug_taken},
                                     {.done = &MyVar5::fly_taken},
                                     {.done = &MyVar5::honey_taken},
                                     {.done = &MyVar5::net_taken},
                                     {.done = &MyVar5::axe_hitted},
                                     {.done = &MyVar5::objects_used}}});
    view.add<CluePeek>({.frame = 1, .seen = &MyVar5::seen1});
  });

  game.clip.cast("jug-spot", [](Clip& spring) {
    spring.add<ItemSpot>({.object = Object::jug, .used = &MyVar5::jug_hitted, .reveal = Reveal::over(2, 30)});
    spring.add<ItemPickup>({.frame = 30, .items = {{"sk", Object::water, &MyVar5::water_taken}}});
  });

  castSlot(game, "lily-slot", &MyVar5::water_hitted, {{"fly", &MyVar5::fly_taken}});
  game.clip.cast("water-spot", waterSpot);

  castSlot(game, "trunk-slot", &MyVar5::axe_hitted);
  game.clip.cast("axe-spot", axeSpot);

  game.clip.cast<CluePeek>("log-slot", {.seen = &MyVar5::seen2});
}

}  // namespace fivedoors::game5
