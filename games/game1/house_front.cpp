// View f2, the farmhouse front: a boarded niche, the door, the baker's box, the firebox and an orange tree.
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

/// The axe uncovers a slate with the tool chest's number. Once that has served, the rabbits' plan shows.
void castNiche(MyVar1& my, Clip& niche) {
  constexpr int kSlate = 2;
  constexpr int kPlan = 3;

  niche.add<ItemSpot>({.object = Object::axe,
                       .used = &MyVar1::axe_hit,
                       .reveal = {.last = kSlate},
                       .also = {.then = [&niche] { niche["splinters"].gotoAndPlay(2); }}});
  niche.onFrame(kSlate, [&] {
    if (my.num2310) niche.gotoAndStop(kPlan);
  });
  niche.add<SlotSet>({.frame = kPlan,
                      .sockets = {{"d1", Object::ani, &MyVar1::ani1_hit},
                                  {"d2", Object::ani, &MyVar1::ani2_hit},
                                  {"d3", Object::ani, &MyVar1::ani3_hit},
                                  {"d4", Object::ani, &MyVar1::ani4_hit}},
                      .armSound = "numtext",
                      .allFilled = &MyVar1::ani_hit});
}

void castFirebox(Clip& firebox) {
  firebox.add<TapReveal>(
      {.target = "cc", .opened = &MyVar1::open1, .reveal = {.inputOff = 2, .inputOn = 5, .last = "a3"}});
  firebox.add<ItemSpot>({.frame = "a3",
                         .object = Object::wood,
                         .used = &MyVar1::wood_hit,
                         .reveal = {.last = "a4"},
                         .also = {.sets = {&MyVar1::bbj4}}});
}

}  // namespace

void castHouseFront(vorn1& game) {
  game.clip.cast("house-front", [&game](Clip& view) {
    // Here the up arrow leads in at the door; the bakehouse moves it along with its ladder.
    view.onFrame(1, [&game] {
      Clip& arrow = game.clip["Up_btn"];
      arrow.moveTo(arrow.home());
    });
    view.add<SlotChooser>({.slots = {{.done = &MyVar1::bbj1},
                                     {.done = &MyVar1::bbj2},
                                     {.done = &MyVar1::bbj3},
                                     {.done = &MyVar1::bbj4},
                                     {.done = &MyVar1::bbj5}}});
    view.add<ItemPickup>({.items = {{"ani_1", Object::ani, &MyVar1::ani1_taken},
                                    {"thread", Object::thread, &MyVar1::thread_taken}}});
  });

  castSlot(game, "house-wall",
           {&MyVar1::axe_hit, &MyVar1::num2310, &MyVar1::ani1_hit, &MyVar1::ani2_hit, &MyVar1::ani3_hit,
            &MyVar1::ani4_hit});
  game.clip.cast("house-niche", [&game](Clip& niche) { castNiche(game.my, niche); });

  castRewardSlot(game, "house-door", {.solved = &MyVar1::key1_hit, .closesAt = 5});
  game.clip.cast<ItemSpot>("house-keyhole", {.object = Object::key2,
                                             .used = &MyVar1::key1_hit,
                                             .reveal = {.bySlot = true},
                                             .also = {.sets = {&MyVar1::bbj2}}});

  castRewardSlot(game, "house-box",
                 {.solved = &MyVar1::num1952,
                  .closesAt = 3,
                  .items = {{"magnet", Object::magnet, &MyVar1::magnet_taken}}});
  // The loaf is its clue, so the oven retires with it.
  game.clip.cast<DialLock>("house-number-lock", {.targets = {3, 11, 7, 4},  // 1952
                                                 .needs = &MyVar1::breadknow,
                                                 .solved = &MyVar1::num1952,
                                                 .opening = kSlotOpens,
                                                 .also = {.sets = {&MyVar1::bbj3, &MyVar1::dbj5}}});

  castSlot(game, "house-chimney", {&MyVar1::open1, &MyVar1::wood_hit});
  game.clip.cast("house-firebox", castFirebox);

  castClueSlot(game, "house-tub", &MyVar1::orange, {{"gem", &MyVar1::green_taken}});
  // The tub's label is a clue to the fruit lock, so it stays open to view until that is solved.
  game.clip.cast("house-orange", [&my = game.my](Clip& tub) {
    tub.add<ItemPickup>({.items = {{"green", Object::green, &MyVar1::green_taken}},
                         .first = [&my] { my.bbj5 = my.balldone; }});
  });
}

}  // namespace fivedoors::game1
