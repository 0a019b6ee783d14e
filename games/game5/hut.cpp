// The hut, view "f3". The smoke chain at its hearth has a file of its own.
#include "games/game5/views.h"

namespace fivedoors::game5 {

void castHut(vorn5& game) {
  game.clip.cast("hut", [](Clip& view) {
    // The done flags are the ones that the pickups and puzzles set, so each entry follows the
    // progress of one place: the fourth lists the three things on the shelf, the fifth the wheel
    // bucket in the crate. An entry whose flag no longer matches its pickup would misjudge what is
    // left to do there.
    view.add<SlotChooser>(
        {.slots = {{.done = &MyVar5::redstone_taken2},
                   {.done = {&MyVar5::stick_taken1, &MyVar5::objects_used}},
                   {.done = &MyVar5::smoke_taken},
                   {.done = {&MyVar5::bucket_taken, &MyVar5::cloth_taken, &MyVar5::chisel_taken}},
                   {.done = &MyVar5::wheelbucket_taken},
                   {.done = {&MyVar5::redstone_taken1, &MyVar5::egg_taken}}}});
    view.add<ItemPickup>({.items = {{"sk", Object::bag, &MyVar5::bag_taken},
                                    {"jug.sk", Object::jug, &MyVar5::jug_taken},
                                    {"knife.sk", Object::knife, &MyVar5::knife_taken}}});
  });

  // The slot in the view and the pickup in the close-up share redstone_taken2, so the stone is
  // gone from both once it is taken.
  castSlot(game, "pool-slot", &MyVar5::net_hitted, {{"sk", &MyVar5::redstone_taken2}});
  game.clip.cast("net-spot", [](Clip& pool) {
    // The reveal ends on frame 13, the frame that the pickup below names. Change one and the other
    // must follow, or the stone cannot be reached where the net comes to rest.
    pool.add<ItemSpot>({.object = Object::net, .used = &MyVar5::net_hitted, .reveal = Reveal::over(2, 13)});
    pool.add<ItemPickup>({.frame = 13, .items = {{"pt", Object::redStone, &MyVar5::redstone_taken2}}});
  });

  // Nothing is used on the woodshed, so it has no changed flag. castSlot demands one, hence the
  // plain CloseUp here and for the shelf.
  game.clip.cast<CloseUp>("woodshed-slot", {.lying = {{"sk", &MyVar5::stick_taken1}}});
  game.clip.cast("stick-pickup", [](Clip& shed) {
    // seen5 is one of the five clues that the cabinet's dial lock lists under its needs.
    shed.add<CluePeek>({.frame = 1, .seen = &MyVar5::seen5});
    shed.add<ItemPickup>({.items = {{"sk", Object::stick1, &MyVar5::stick_taken1}}});
  });

  game.clip.cast<CloseUp>("shelf-slot", {.lying = {{"sk", &MyVar5::bucket_taken},
                                                   {"sk1", &MyVar5::cloth_taken},
                                                   {"sk2", &MyVar5::chisel_taken}}});
  game.clip.cast<ItemPickup>("shelf-pickups", {.items = {{"sk", Object::bucket, &MyVar5::bucket_taken},
                                                         {"sk1", Object::cloth, &MyVar5::cloth_taken},
                                                         {"sk2", Object::chisel, &MyVar5::chisel_taken}}});

  castSlot(game, "crate-slot", &MyVar5::crowbar_hitted, {{"bucket", &MyVar5::wheelbucket_taken}});
  game.clip.cast("crowbar-spot", [](Clip& crate) {
    crate.add<ItemSpot>(
        {.object = Object::crowbar, .used = &MyVar5::crowbar_hitted, .reveal = Reveal::over(2, 48)});
    crate.add<ItemPickup>({.frame = 48, .items = {{"sk", Object::wheelBucket, &MyVar5::wheelbucket_taken}}});
  });

  // Built by hand rather than with castSlot, because a second behaviour goes on the same clip.
  game.clip.cast("snake-slot", [](Clip& slot) {
    slot.add<CloseUp>({.changed = &MyVar5::smoke_hitted,
                       .lying = {{"egg", &MyVar5::egg_taken}, {"stone", &MyVar5::redstone_taken1}}});
    // The knife lies in the hut view itself, where its pickup sets knife_taken. This small picture
    // of it must vanish with the same flag.
    showUntilSet(slot, 2, "knife", &MyVar5::knife_taken);
  });
  // The reveal's callback runs long after castHut has returned. It captures the game itself, which
  // has to outlive the clips.
  game.clip.cast("smoke-spot", [&game](Clip& snake) {
    snake.add<ItemSpot>({.object = Object::smoke,
                         .used = &MyVar5::smoke_hitted,
                         .reveal = Reveal::over(2, 28),
                         .also = {.then = [&game] { game.fixedConsume(Object::paper1); }}});
    // Frame 2 is the first of the reveal, so the flight starts as soon as the smoke is used.
    setsOff(snake, 2, "flight");
    // There are two red stones of one object kind, here and in the pool. Only their flags,
    // redstone_taken1 and redstone_taken2, tell them apart, so they must not be swapped or merged.
    snake.add<ItemPickup>({.frame = 28,
                           .items = {{"sk", Object::egg, &MyVar5::egg_taken},
                                     {"pt", Object::redStone, &MyVar5::redstone_taken1}}});
  });
}

}  // namespace fivedoors::game5
