// View f4, the bakehouse: the oven, a dresser, a word lock, the ladder to the loft, and the orchard gate.
#include "games/game1/exit_lock.h"
#include "games/game1/ladder.h"
#include "games/game1/magnet_spot.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

const std::vector<SlotSet::Socket> kDiscs{{"d1", Object::round1, &MyVar1::round1_hit},
                                          {"d2", Object::round2, &MyVar1::round2_hit},
                                          {"d3", Object::round3, &MyVar1::round3_hit},
                                          {"d4", Object::round4, &MyVar1::round4_hit}};

void castRoom(vorn1& game, Clip& view) {
  // An open lock with its close-up shut, by the player or by a resume, has nothing left but the ending.
  const auto endIfUnlocked = [&] {
    if (game.my.lockopen && view["m3"].frame() == CloseUp::kInView) startEnding(game);
  };
  // Reopening the close-up would give input back in the middle of it.
  view.onFrame(1, [&game] {
    if (game.my.lockopen) game.my.TopCount = 0;
  });
  view.add<SlotChooser>({.slots = {{.done = &MyVar1::dbj1, .needs = &MyVar1::smknow},
                                   {.done = &MyVar1::dbj2},
                                   {.done = &MyVar1::dbj3, .needs = &MyVar1::laddermove},
                                   {.done = &MyVar1::dbj4},
                                   {.done = &MyVar1::dbj5}},
                         .armed = endIfUnlocked});
  view.add<Ladder>();
}

/// The door, the dough, the knob to bake it, and the knob again to have the loaf out.
void castOven(Clip& oven) {
  oven.add<TapReveal>(
      {.target = "cc", .opened = &MyVar1::oven, .reveal = {.inputOff = 2, .inputOn = 7, .last = "a3"}});
  oven.add<ItemSpot>(
      {.frame = "a3", .object = Object::bread, .used = &MyVar1::bread_hit, .reveal = {.last = "a4"}});
  oven.add<TapReveal>({.frame = "a4",
                       .target = "rr",
                       .opened = &MyVar1::ovenoff,
                       .reveal = {.inputOff = "a5", .inputOn = 28, .last = "a6"}});
  oven.add<TapReveal>(
      {.frame = "a6", .target = "rr", .opened = &MyVar1::breadknow, .reveal = {.last = "a7"}});
}

}  // namespace

void castBakehouse(vorn1& game) {
  game.clip.cast("bakehouse", [&game](Clip& view) { castRoom(game, view); });

  castSlot(game, "bakehouse-sampler", {&MyVar1::smknow});
  game.clip.cast<CluePeek>("bakehouse-sampler", {.seen = &MyVar1::ileknow});

  castRewardSlot(game, "bakehouse-cupboard",
                 {.solved = &MyVar1::smile, .items = {{"scope", Object::scope, &MyVar1::scope_taken}}});
  // A quick run of the maze gives the whole word; a slow one gives its start, and the sampler the rest.
  game.clip.cast("bakehouse-word-lock", [&my = game.my](Clip& lock) {
    lock.add<DialLock>({.targets = {5, 11, 4, 8, 10},  // SMILE
                        .needs = [&my] { return my.smileknow || (my.smknow && my.ileknow); },
                        .solved = &MyVar1::smile,
                        .opening = kSlotOpens,
                        .also = {.sets = {&MyVar1::dbj1, &MyVar1::dbj2, &MyVar1::ebj2}}});
  });

  castRewardSlot(game, "bakehouse-dresser",
                 {.solved = &MyVar1::round_hit,
                  .items = {{"yellow_1", Object::yellow, &MyVar1::yellow1_taken},
                            {"yellow_2", Object::yellow, &MyVar1::yellow2_taken}},
                  .sockets = kDiscs});
  game.clip.cast<SlotSet>("bakehouse-sockets", {.sockets = kDiscs,
                                                .fillSound = "fix",
                                                .allFilled = &MyVar1::round_hit,
                                                .reward = {.bySlot = true},
                                                .also = {.sets = {&MyVar1::dbj4}}});

  castSlot(game, "bakehouse-range",
           {&MyVar1::oven, &MyVar1::bread_hit, &MyVar1::ovenoff, &MyVar1::breadknow});
  game.clip.cast("bakehouse-oven", castOven);

  castMagnetSpot(game, "bakehouse-drain",
                 {.used = &MyVar1::magnet1_hit,
                  .inputOn = 13,
                  .disc = {"round1", Object::round1, &MyVar1::round1_taken},
                  .magnet = {"magnet1", Object::magnet, &MyVar1::magnet1_taken}});

  game.clip.cast("bakehouse-ladder-spot", [&game](Clip& spot) {
    spot.add<ItemSpot>({.object = Object::ladder,
                        .used = &MyVar1::ladder_hit,
                        .reveal = {.last = 2},
                        .also = {.then = [&game] { game.showArrows(); }}});
    spot.onFrame(2, [&spot] { spot.nearest<Ladder>().fffun(); });
  });

  castSlot(game, "bakehouse-gate", {&MyVar1::lock_taken, &MyVar1::lock_hit});
  game.clip.cast("bakehouse-exit", [](Clip& lock) {
    lock.add<ItemSpot>(
        {.object = Object::lock, .used = &MyVar1::lock_hit, .reveal = {.last = ExitLock::kFitted}});
    lock.add<ExitLock>();
  });
  castEnding(game);
}

}  // namespace fivedoors::game1
