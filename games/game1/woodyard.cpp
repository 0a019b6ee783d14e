// View f3, the woodyard: a chest with a colour lock, and a dog that lies on a key.
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castWoodyard(vorn1& game) {
  game.clip.cast("woodyard", [](Clip& view) {
    view.add<SlotChooser>({.slots = {{.done = &MyVar1::cbj1}, {.done = &MyVar1::cbj2}}});
    view.add<ItemPickup>({.items = {{"ani_2", Object::ani, &MyVar1::ani2_taken},
                                    {"ladder", Object::ladder, &MyVar1::ladder_taken},
                                    {"red", Object::red, &MyVar1::red_taken}}});
  });

  castRewardSlot(
      game, "woodyard-chest",
      {.solved = &MyVar1::colordone,
       .items = {{"wood", Object::wood, &MyVar1::wood_taken}, {"axe", Object::axe, &MyVar1::axe_taken}}});
  // The watered flowers are its clue and nothing else, so their slot retires with the lock's own.
  game.clip.cast<DialLock>("woodyard-colour-lock", {.targets = {3, 4, 2, 1},
                                                    .needs = &MyVar1::waterclick,
                                                    .solved = &MyVar1::colordone,
                                                    .opening = kSlotOpens,
                                                    .also = {.sets = {&MyVar1::cbj1, &MyVar1::abj5}}});

  castSlot(game, "woodyard-kennel", {&MyVar1::bone_hit, &MyVar1::key2_taken});
  game.clip.cast("woodyard-dog", [](Clip& dog) {
    dog.add<ItemSpot>({.object = Object::bone,
                       .used = &MyVar1::bone_hit,
                       .reveal = {.inputOff = 2, .inputOn = 45, .last = "a3"}});
    dog.add<ItemPickup>(
        {.frame = "a3", .items = {{"key2", Object::key2, &MyVar1::key2_taken}}, .sets = {&MyVar1::cbj2}});
  });
}

}  // namespace fivedoors::game1
