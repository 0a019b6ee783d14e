/*
 * Sets up view f7: a cabinet opened by the edge grid, a clue to look at, and a machine that takes
 * three items in turn. The grid sets `circle`, which the cabinet watches, and the cabinet yields
 * the knife and the doll that f6 needs. The machine keeps its place by frame number, each step
 * ending on the frame where the next one listens.
 */
#include "games/game1/edge_grid.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castF7(vorn1& game) {
  game.clip.cast<SlotChooser>("f7", {.slots = {{.done = &MyVar1::gbj1}, {.done = &MyVar1::gbj2}}});

  game.clip.cast("f7-cabinet", [](Clip& slot) {
    slot.add<GrowingCloseUp>({.changed = &MyVar1::circle,
                              .after = "a3",
                              .reward = {.inputOff = 3, .inputOn = 6, .last = "a3"},
                              .closesAt = 4});
    slot.add<ItemPickup>({.frame = "a3",
                          .items = {{"knife", Object::knife, &MyVar1::knife_taken},
                                    {"doll", Object::doll, &MyVar1::doll_taken}}});
    swingOpenWithReward(slot);
  });
  // Takes no options, as EdgeGrid names its own flags, `gbj1` for this slot among them.
  game.clip.cast<EdgeGrid>("f7-grid");

  game.clip.cast("f7-banana", [](Clip& slot) {
    slot.add<CluePeek>({.seen = &MyVar1::banana});
    slot.add<GrowingCloseUp>();
  });

  // The arrow sets `vil_hit` and the bow `ambu_hit`; saved games have them that way round.
  game.clip.cast("f7-machine", [](Clip& machine) {
    // The frames fix the order: ambu moves the machine from 1 to 2, vil from 2 to 3, and thread
    // then plays it on to "a3", where the fruits wait.
    machine.add<ItemSpot>(
        {.frame = 1, .object = Object::ambu, .used = &MyVar1::vil_hit, .reveal = {.last = 2}});
    machine.add<ItemSpot>(
        {.frame = 2, .object = Object::vil, .used = &MyVar1::ambu_hit, .reveal = {.last = 3}});
    machine.add<ItemSpot>({.frame = 3,
                           .object = Object::thread,
                           .used = &MyVar1::thread_hit,
                           .reveal = {.inputOff = 4, .inputOn = 31, .last = "a3"}});
    machine.add<ItemPickup>(
        {.frame = "a3", .items = {{"fruits", Object::fruits, &MyVar1::fruits_taken}}, .next = "a5"});
  });
}

}  // namespace fivedoors::game1
