// View f7, the glasshouse: a cabinet with the edge grid, a banana tub, and a stand for shooting down fruit.
#include "games/game1/edge_grid.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castGlasshouse(vorn1& game) {
  game.clip.cast<SlotChooser>("glasshouse", {.slots = {{.done = &MyVar1::gbj1}, {.done = &MyVar1::gbj2}}});

  castRewardSlot(game, "glasshouse-cabinet",
                 {.solved = &MyVar1::circle,
                  .inputOn = 6,
                  .swings = true,
                  .items = {{"knife", Object::knife, &MyVar1::knife_taken},
                            {"doll", Object::doll, &MyVar1::doll_taken}}});
  game.clip.cast<EdgeGrid>("glasshouse-grid");

  castClueSlot(game, "glasshouse-banana", &MyVar1::banana);

  // The arrow sets `vil_hit` and the bow `ambu_hit`; saved games have them that way round.
  game.clip.cast("glasshouse-machine", [](Clip& machine) {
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
