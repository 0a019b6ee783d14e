// View f5, the study: a cuckoo clock that lacks two cogs, a computer, and the door to the nursery.
#include "games/game1/magnet_spot.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {

// The chooser's ebj3 is set by taking the key from the clock, and ebj1 by using that key on the
// door, so the two slots finish in that order.
void castStudy(vorn1& game) {
  game.clip.cast("study", [](Clip& view) {
    view.add<SlotChooser>(
        {.slots = {{.done = &MyVar1::ebj1}, {.done = &MyVar1::ebj2}, {.done = &MyVar1::ebj3}}});
    view.add<ItemPickup>({.items = {{"ani_3", Object::ani, &MyVar1::ani3_taken},
                                    {"pink", Object::pink, &MyVar1::pink_taken},
                                    {"bread", Object::bread, &MyVar1::bread_taken}}});
  });
  castMagnetSpot(game, "study-vent",
                 {.used = &MyVar1::magnet2_hit,
                  .inputOn = 15,
                  .disc = {"round2", Object::round2, &MyVar1::round2_taken},
                  .magnet = {"magnet2", Object::magnet, &MyVar1::magnet2_taken}});

  // The stages run in the order of play: the two cogs, the completed set, then the key taken.
  castSlot(game, "study-clock",
           {&MyVar1::yellow1_hit, &MyVar1::yellow2_hit, &MyVar1::yellow_hit, &MyVar1::key3_taken});
  game.clip.cast("study-cogs", [](Clip& clock) {
    // Both sockets take the same object, so only their separate flags tell which of them is
    // filled. The reward ends on a3, where the pickup below offers the key.
    clock.add<SlotSet>({.sockets = {{"d1", Object::yellow, &MyVar1::yellow1_hit},
                                    {"d2", Object::yellow, &MyVar1::yellow2_hit}},
                        .armSound = "numtext",
                        .allFilled = &MyVar1::yellow_hit,
                        .reward = {.inputOff = 3, .inputOn = 25, .last = "a3"}});
    // ebj3 is set by taking the key and not by filling the sockets. Were it set earlier, the clock
    // would count as done with the key still inside.
    clock.add<ItemPickup>(
        {.frame = "a3", .items = {{"key3", Object::key3, &MyVar1::key3_taken}}, .sets = {&MyVar1::ebj3}});
  });

  // No items are listed, because this door opens only as a way through. key3_hit comes from the
  // keyhole below.
  castRewardSlot(game, "study-door",
                 {.solved = &MyVar1::key3_hit, .closesAt = 6, .inputOn = 6, .swings = true});
  game.clip.cast<ItemSpot>("study-keyhole", {.object = Object::key3,
                                             .used = &MyVar1::key3_hit,
                                             .reveal = {.bySlot = true},
                                             .also = {.sets = {&MyVar1::ebj1}}});

  castSlot(game, "study-computer", {&MyVar1::pendrive_hit});
  // The pendrive comes from the doll's house in the nursery, so the study's door has to be opened
  // before this port can be served.
  game.clip.cast<ItemSpot>(
      "study-port", {.object = Object::pendrive, .used = &MyVar1::pendrive_hit, .reveal = {.last = 2}});
}

}  // namespace fivedoors::game1
