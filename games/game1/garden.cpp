// View f1, the kitchen garden: a tool chest, a fruit cupboard, ants on a gem, and four thirsty flowers.
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

void castFruitLock(MyVar1& my, Clip& lock) {
  // The orange tub stays open to view for as long as the green gem lies in it.
  const auto retireTub = [&my] { my.bbj5 = my.bbj5 || my.green_taken; };
  lock.add<DialLock>({.targets = {2, 3, 2},
                      .needs = {&MyVar1::apple, &MyVar1::orange, &MyVar1::banana},
                      .solved = &MyVar1::balldone,
                      .opening = kSlotOpens,
                      .also = {.sets = {&MyVar1::abj2, &MyVar1::abj4, &MyVar1::gbj2}, .then = retireTub}});
}

/// The flowers bloom in the order of the woodyard's colour lock, and do so again at every later visit.
void castFlowers(vorn1& game, Clip& flowers) {
  constexpr int kThirsty = 2;
  constexpr int kWatering = 3;

  flowers.add<ItemPickup>({.items = {{"puchi", Object::puchi, &MyVar1::puchi_taken}}, .next = kThirsty});
  flowers.onFrame(kThirsty, [&] {
    if (game.my.waterclick) flowers.gotoAndPlay(kWatering);
  });
  flowers.add<ItemSpot>({.frame = kThirsty,
                         .object = Object::water,
                         .used = &MyVar1::waterclick,
                         .reveal = {.inputOff = kWatering, .inputOn = 188, .last = 189}});
  // At a later visit the close-up's own opening has given input back meanwhile.
  for (const int frame : {42, 54}) flowers.onFrame(frame, [&game] { game.DisabledFunc(); });
}

}  // namespace

void castGarden(vorn1& game) {
  game.clip.cast("garden", [](Clip& view) {
    view.add<SlotChooser>({.slots = {{.done = &MyVar1::abj1},
                                     {.done = &MyVar1::abj2},
                                     {.done = &MyVar1::abj3},
                                     {.done = &MyVar1::abj4},
                                     {.done = &MyVar1::abj5}}});
    view.add<ItemPickup>({.items = {{"water", Object::water, &MyVar1::water_taken},
                                    {"ash", Object::ash, &MyVar1::ash_taken},
                                    {"round3", Object::round3, &MyVar1::round3_taken}}});
  });

  castRewardSlot(game, "garden-chest",
                 {.solved = &MyVar1::num2310, .items = {{"shavel", Object::shavel, &MyVar1::shavel_taken}}});
  game.clip.cast<DialLock>("garden-number-lock", {.targets = {4, 5, 3, 2},  // 2310
                                                  .needs = &MyVar1::axe_hit,
                                                  .solved = &MyVar1::num2310,
                                                  .opening = kSlotOpens,
                                                  .also = {.sets = {&MyVar1::abj1}}});

  castRewardSlot(
      game, "garden-cupboard",
      {.solved = &MyVar1::balldone, .closesAt = 3, .items = {{"vil", Object::vil, &MyVar1::vil_taken}}});
  game.clip.cast("garden-fruit-lock", [&game](Clip& lock) { castFruitLock(game.my, lock); });

  castSlot(game, "garden-anthill", {&MyVar1::sweet_hit, &MyVar1::blue_taken});
  game.clip.cast("garden-ants", [](Clip& ants) {
    ants.add<ItemSpot>({.object = Object::sweet,
                        .used = &MyVar1::sweet_hit,
                        .reveal = {.inputOff = 2, .inputOn = 68, .last = "a3"}});
    ants.add<ItemPickup>(
        {.frame = "a3", .items = {{"blue", Object::blue, &MyVar1::blue_taken}}, .sets = {&MyVar1::abj3}});
  });

  castClueSlot(game, "garden-crate", &MyVar1::apple);

  castSlot(game, "garden-bench", {&MyVar1::puchi_taken, &MyVar1::waterclick});
  game.clip.cast("garden-flowers", [&game](Clip& flowers) { castFlowers(game, flowers); });
}

}  // namespace fivedoors::game1
