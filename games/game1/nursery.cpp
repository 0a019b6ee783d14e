// View f6, the nursery: a door set with gems, a doll's house, a tripod, and a cupboard with a hexagon slide.
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

// The door in the view and its close-up share this table. nursery-sockets records a filled socket
// in its flag, and nursery-door shows the child of the same name when the game holds that flag, so
// the names d1 to d5 must exist in both clips.
const std::vector<SlotSet::Socket> kGems{
    {"d1", Object::green, &MyVar1::shape1_hit}, {"d2", Object::ash, &MyVar1::shape2_hit},
    {"d3", Object::pink, &MyVar1::shape3_hit},  {"d4", Object::blue, &MyVar1::shape4_hit},
    {"d5", Object::red, &MyVar1::shape5_hit},
};

// Cells 1 to 6 form a ring around cell 7.
const SlideRules kHexagons{
    .start = {2, 3, 4, 5, 6, 1, 7},
    .neighbours = {{2, 6, 7}, {1, 3, 7}, {2, 4, 7}, {3, 5, 7}, {4, 6, 7}, {1, 5, 7}, {1, 2, 3, 4, 5, 6}},
    .empty = 1,
    .goal = {6, 2, 4, 5, 3, 7, 1},
};

}  // namespace

// The chooser learns of progress through flags alone: filling the gem sockets sets fbj4, placing
// the doll fbj3 and solving the hexagons fbj2.
void castNursery(vorn1& game) {
  game.clip.cast<SlotChooser>("nursery", {.slots = {{.done = &MyVar1::fbj1},
                                                    {.done = &MyVar1::fbj2},
                                                    {.done = &MyVar1::fbj3},
                                                    {.done = &MyVar1::fbj4}}});

  // shape_hit ties this slot to the close-up below. The close-up sets it once all five gems are
  // in, and the slot takes it as solved and swings its door.
  castRewardSlot(game, "nursery-door",
                 {.solved = &MyVar1::shape_hit, .inputOn = 5, .swings = true, .sockets = kGems});
  game.clip.cast<SlotSet>("nursery-sockets", {.sockets = kGems,
                                              .fillSound = "fix",
                                              .allFilled = &MyVar1::shape_hit,
                                              .reward = {.bySlot = true},
                                              .also = {.sets = {&MyVar1::fbj4}}});

  // The house passes 19 for both frames, in place of the defaults 4 for closesAt and 9 for
  // inputOn. The pendrive it offers is the object that study-port takes.
  castRewardSlot(game, "nursery-house",
                 {.solved = &MyVar1::doll_hit,
                  .closesAt = 19,
                  .inputOn = 19,
                  .items = {{"pendrive", Object::pendrive, &MyVar1::pendrive_taken}}});
  game.clip.cast<ItemSpot>("nursery-doll", {.object = Object::doll,
                                            .used = &MyVar1::doll_hit,
                                            .reveal = {.bySlot = true},
                                            .also = {.sets = {&MyVar1::fbj3}}});

  // The tripod has a single stage and no items to offer, so it needs no reward slot.
  castSlot(game, "nursery-tripod", {&MyVar1::scope_hit});
  game.clip.cast<ItemSpot>("nursery-telescope", {.object = Object::scope,
                                                 .used = &MyVar1::scope_hit,
                                                 .reveal = {.inputOff = 2, .inputOn = 4, .last = "a3"}});

  // puzzle is set by the hexagon slide below. That slide needs knife_hit, which fruit-board sets
  // when the knife is used on the fruit.
  castRewardSlot(game, "nursery-cupboard",
                 {.solved = &MyVar1::puzzle,
                  .inputOn = 7,
                  .swings = true,
                  .items = {{"lock", Object::lock, &MyVar1::lock_taken}}});
  // The cut fruit has shown the goal, and is of no more use.
  game.clip.cast<SlidePuzzle>(
      "nursery-hexagons",
      {.rules = kHexagons,
       .gapTime = 0ms,
       .needs = &MyVar1::knife_hit,
       .solved = &MyVar1::puzzle,
       .opening = {.bySlot = true},
       .also = {.sets = {&MyVar1::fbj2}, .then = [&game] { game.fixedConsume(Object::fruits); }}});
}

}  // namespace fivedoors::game1
