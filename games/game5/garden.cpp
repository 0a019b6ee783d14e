// The garden, view "f1": until its flower gate is opened, briars cover all but the clue.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

void garden(Clip& view) {
  const Flag open = &MyVar5::flower_used;
  // The chooser runs this when it is armed. It passes on the flag's present state instead of a
  // plain true, so both clips stay free until the gate is open.
  const auto retireGate = [&view, open] {
    for (const char* name : {"m1", "fc"}) view[name].setLocked(view.nearest<RoomGame>().holds(open));
  };
  // The first slot is the gate itself. The other four have its flag in `needs`, so they wait for
  // it whatever their own state.
  view.add<SlotChooser>({.slots = {{.done = open},
                                   {.done = &MyVar5::waterbuc, .needs = open},
                                   {.done = {&MyVar5::objects_used, &MyVar5::oil_taken}, .needs = open},
                                   {.done = {&MyVar5::mush2_taken, &MyVar5::frog_taken1, &MyVar5::frog_taken2,
                                             &MyVar5::frog_taken3, &MyVar5::frog_taken4},
                                    .needs = open},
                                   {.done = &MyVar5::num_574_used, .needs = open}},
                         .armed = retireGate});
}

void flowerPuzzle(Clip& gate) {
  const DialLock::Plan tiles{.targets = {5, 5, 1, 1, 5, 1, 2, 2, 5},
                             .needs = &MyVar5::flower_seen,
                             .solved = &MyVar5::flower_used,
                             .opening = Reveal::over(2, 33)};
  // The plan is a local and is gone by the time the frame runs, so its number of tiles, nine, is
  // copied into the handler.
  gate.onFrame(1, [&gate, count = std::ssize(tiles.targets)] {
    for (int number = 1; number <= count; ++number) {
      Clip& tile = gate.child("d", number);
      // The iris is only for show and is separate from the lock's own handling of the tap, which
      // DialLock brings with it.
      tile.on(Event::click, "iris", [&tile] { irisIn(tile); });
    }
  });
  gate.add<DialLock>(tiles);
  // The slots were armed while the gate was still shut. Arming them again as input returns lets
  // the other four open at once, and runs retireGate with the flag now set.
  gate.onFrame(tiles.opening.inputOn, [&gate] {
    gate.nearest<RoomGame>().showArrows();
    gate.nearest<ZoomChooser>().arm();
  });
}

// The bucket comes up twice: with the bottle, and after a tap with water.
void well(Clip& clip) {
  clip.add<ItemSpot>(
      {.object = Object::wheelBucket, .used = &MyVar5::wheelbucket_hitted, .reveal = Reveal::over(2, 14)});
  // Taking the bottle moves the clip on to "s2", where the tap for the second hoist is awaited.
  // Without `next`, the well would stay on "s1" and the water could not be reached.
  clip.add<ItemPickup>(
      {.frame = "s1", .items = {{"sk", Object::bottle, &MyVar5::bottle_taken}}, .next = "s2"});
  clip.add<TapReveal>({.frame = "s2", .opened = &MyVar5::well_clicked, .reveal = Reveal::over(16, 34)});
  clip.add<ItemPickup>({.frame = "s4", .items = {{"sk1", Object::waterBucket, &MyVar5::waterbuc}}});
}

}  // namespace

void castGarden(vorn5& game) {
  game.clip.cast("garden", garden);
  game.clip.cast("flower-puzzle", flowerPuzzle);
  // The gate's lock has flower_seen in `needs`, so this clue must stay within reach while the gate
  // is shut.
  game.clip.cast<CluePeek>("tablet-slot", {.seen = &MyVar5::flower_seen});

  castSlot(game, "well-slot", &MyVar5::wheelbucket_hitted);
  game.clip.cast("well", well);

  game.clip.cast("stump-slot", [](Clip& stump) {
    // No `changed` flag is given, because nothing is used on the stump: the view differs only in
    // whether the oil still lies there.
    stump.add<CloseUp>({.lying = {{"sk", &MyVar5::oil_taken}}});
    stump.add<CluePeek>({.seen = &MyVar5::seen3});
  });
  game.clip.cast<ItemPickup>("oil-pickup", {.items = {{"sk", Object::oil, &MyVar5::oil_taken}}});

  // The slot and the pickup below name their children differently, "frog1" here and "sk1" there,
  // and are tied only by the flags. Another object would need an entry in both, and its flag in
  // the garden's fourth slot.
  castSlot(game, "toad-slot", &MyVar5::fly_hitted,
           {{"charm", &MyVar5::mush2_taken},
            {"frog1", &MyVar5::frog_taken1},
            {"frog2", &MyVar5::frog_taken2},
            {"frog3", &MyVar5::frog_taken3},
            {"frog4", &MyVar5::frog_taken4}});
  game.clip.cast("fly-spot", [](Clip& toad) {
    toad.add<ItemSpot>({.object = Object::fly, .used = &MyVar5::fly_hitted, .reveal = Reveal::over(2, 49)});
    toad.add<ItemPickup>({.frame = "s1",
                          .items = {{"sk", Object::mushroom2, &MyVar5::mush2_taken},
                                    {"sk1", Object::frog1, &MyVar5::frog_taken1},
                                    {"sk2", Object::frog2, &MyVar5::frog_taken2},
                                    {"sk3", Object::frog3, &MyVar5::frog_taken3},
                                    {"sk4", Object::frog4, &MyVar5::frog_taken4}}});
  });

  castSlot(game, "signboard-slot", &MyVar5::cloth_hitted);
  game.clip.cast("cloth-spot", [](Clip& sign) {
    sign.add<ItemSpot>(
        {.object = Object::cloth, .used = &MyVar5::cloth_hitted, .reveal = Reveal::over(2, 21)});
    // The clue counts as seen only on "s1", after the cloth has been used, so a look at the sign
    // before that records nothing.
    sign.add<CluePeek>({.frame = "s1", .seen = &MyVar5::num_574_seen});
  });
}

}  // namespace fivedoors::game5
