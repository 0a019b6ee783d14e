// The landing, view "main": a snapping plant guards the way on.
#include "games/game5/views.h"

namespace fivedoors::game5 {

void castLanding(vorn5& game) {
  game.clip.cast("landing", [](Clip& view) {
    // The rope's entry also needs stick_hitted, the flag that finishes the entry before it: the
    // rope does not count as open until the plant has been dealt with.
    view.add<SlotChooser>({.slots = {{.done = {&MyVar5::key_taken1, &MyVar5::axe_taken}},
                                     {.done = &MyVar5::stick_hitted},
                                     {.done = &MyVar5::rope_taken, .needs = &MyVar5::stick_hitted},
                                     {.done = {&MyVar5::animals_used, &MyVar5::stick_taken}},
                                     {.done = &MyVar5::pinkstone_taken1}}});
    // This tool starts a chain through the clips below: used at the tool-spot it yields the stick,
    // the stick used at the stick-spot sets stick_hitted, and that opens the way to the rope.
    view.add<ItemPickup>({.items = {{"sk", Object::tool, &MyVar5::tool_taken}}});
    view.add<CluePeek>({.frame = 1, .seen = &MyVar5::seen4});
  });

  castSlot(game, "ruin-slot", &MyVar5::chisel_hitted,
           {{"sk", &MyVar5::axe_taken}, {"key", &MyVar5::key_taken1}});
  game.clip.cast("chisel-spot", [](Clip& niche) {
    niche.add<ItemSpot>(
        {.object = Object::chisel, .used = &MyVar5::chisel_hitted, .reveal = Reveal::over(2, 50)});
    // The frame is a label here, not a number. It has to be where the reveal comes to rest, or the
    // key and the axe stay out of reach.
    niche.add<ItemPickup>(
        {.frame = "s1",
         .items = {{"sk", Object::key, &MyVar5::key_taken1}, {"sk1", Object::axe, &MyVar5::axe_taken}}});
  });

  castSlot(game, "snapper-slot", &MyVar5::stick_hitted);
  game.clip.cast<BusyAnim>("blocked-way", {.inputOn = 50, .rewinds = true});
  game.clip.cast<ItemSpot>(
      "stick-spot", {.object = Object::stick, .used = &MyVar5::stick_hitted, .reveal = Reveal::over(2, 17)});

  // No object is used on the rope, so its taking is itself the change that the slot shows.
  castSlot(game, "rope-slot", &MyVar5::rope_taken);
  game.clip.cast<ItemPickup>("rope-pickup", {.items = {{"sk", Object::rope, &MyVar5::rope_taken}}});

  castSlot(game, "snag-slot", &MyVar5::tool_hitted, {{"stick", &MyVar5::stick_taken}});
  game.clip.cast("animals-clue", [](Clip& shutters) {
    // One click plays the whole clue: frame 2 starts the leaves, frame 10 counts the animals as
    // seen, and from frame 26 input is on again. Moving one of these frames means checking the
    // others against the clip.
    shutters.onFrame(1, [&shutters] {
      shutters["w1"].on(Event::click, "open", [&shutters] { shutters.gotoAndPlay(2); });
    });
    setsOff(shutters, 2, "leaves");
    shutters.add<BusyAnim>({.inputOn = 26, .rewinds = true});
    shutters.add<CluePeek>({.frame = 10, .seen = &MyVar5::animals_seen});
  });
  game.clip.cast("tool-spot", [](Clip& branch) {
    branch.add<ItemSpot>(
        {.object = Object::tool, .used = &MyVar5::tool_hitted, .reveal = Reveal::over(2, 31)});
    // Frame 31 is the last of the reveal above; the two numbers belong together.
    branch.add<ItemPickup>({.frame = 31, .items = {{"sk", Object::stick, &MyVar5::stick_taken}}});
  });

  castSlot(game, "heron-slot", &MyVar5::egg_hitted, {{"stone", &MyVar5::pinkstone_taken1}});
  game.clip.cast("egg-spot", [](Clip& nest) {
    // The egg comes from the snake's close-up in the hut, so this spot cannot be solved before the
    // smoke has been used there.
    nest.add<ItemSpot>({.object = Object::egg, .used = &MyVar5::egg_hitted, .reveal = Reveal::over(2, 17)});
    nest.add<ItemPickup>({.frame = "s1", .items = {{"pt", Object::pinkStone, &MyVar5::pinkstone_taken1}}});
  });
}

}  // namespace fivedoors::game5
