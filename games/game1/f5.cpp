/*
 * Sets up view f5 from ready-made kinds that work together through saved flags. Filling the
 * clock's two sockets uncovers a key, the key in the keyhole sets the flag that the door's
 * close-up waits for, and other spots trade an item for a disc or simply accept one. Frame labels
 * join the steps within a clip, so a reward must end on the frame where the next pickup waits.
 */
#include "games/game1/magnet_spot.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castF5(vorn1& game) {
  game.clip.cast("f5", [](Clip& view) {
    // The slot of `ebj2` is finished from elsewhere: the bakehouse word lock sets that flag.
    view.add<SlotChooser>(
        {.slots = {{.done = &MyVar1::ebj1}, {.done = &MyVar1::ebj2}, {.done = &MyVar1::ebj3}}});
    view.add<ItemPickup>({.items = {{"ani_3", Object::ani, &MyVar1::ani3_taken},
                                    {"pink", Object::pink, &MyVar1::pink_taken},
                                    {"bread", Object::bread, &MyVar1::bread_taken}}});
  });
  game.clip.cast("f5-vent", [](Clip& spot) {
    // The disc and the magnet have separate taken flags, so either can be picked up without the
    // other. The disc fits socket `d2` of the bakehouse dresser.
    addMagnetSpot(spot, {.used = &MyVar1::magnet2_hit,
                         .inputOn = 15,
                         .disc = {"round2", Object::round2, &MyVar1::round2_taken},
                         .magnet = {"magnet2", Object::magnet, &MyVar1::magnet2_taken}});
  });

  castSlot(game, "f5-clock",
           {&MyVar1::yellow1_hit, &MyVar1::yellow2_hit, &MyVar1::yellow_hit, &MyVar1::key3_taken});
  game.clip.cast("f5-cogs", [](Clip& clock) {
    clock.add<SlotSet>({.sockets = {{"d1", Object::yellow, &MyVar1::yellow1_hit},
                                    {"d2", Object::yellow, &MyVar1::yellow2_hit}},
                        .armSound = "numtext",
                        .allFilled = &MyVar1::yellow_hit,
                        .reward = {.inputOff = 3, .inputOn = 25, .last = "a3"}});
    // The slot is finished when the key is taken and not when the cogs go in, or the close-up
    // would retire with the key still inside.
    clock.add<ItemPickup>(
        {.frame = "a3", .items = {{"key3", Object::key3, &MyVar1::key3_taken}}, .sets = {&MyVar1::ebj3}});
  });

  game.clip.cast("f5-door", [](Clip& slot) {
    slot.add<GrowingCloseUp>({.changed = &MyVar1::key3_hit,
                              .after = "a3",
                              .reward = {.inputOff = 3, .inputOn = 6, .last = "a3"},
                              .closesAt = 6});
    swingOpenWithReward(slot);
  });
  // The reward plays in the slot: setting `key3_hit` here is what "f5-door" watches as its changed
  // flag.
  game.clip.cast<ItemSpot>("f5-keyhole", {.object = Object::key3,
                                          .used = &MyVar1::key3_hit,
                                          .reveal = {.bySlot = true},
                                          .also = {.sets = {&MyVar1::ebj1}}});

  castSlot(game, "f5-computer", {&MyVar1::pendrive_hit});
  game.clip.cast<ItemSpot>(
      "f5-port", {.object = Object::pendrive, .used = &MyVar1::pendrive_hit, .reveal = {.last = 2}});
}

}  // namespace fivedoors::game1
