/*
 * Sets up view f6: a door with five gem sockets, a doll's house, a telescope and a cupboard shut
 * by a sliding puzzle. For all but the telescope, the puzzle or socket clip sets a flag and the
 * slot clip around it, watching that flag, plays the reward. The flag named as changed in the slot
 * must therefore be the one that its inner clip sets. The cupboard's lock and the doll's house's
 * pendrive are used in other views.
 */
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

// Shared by the sockets and the door, so that both show the same gems. Each name must exist as a
// child in both clips.
const std::vector<SlotSet::Socket> kGemSockets{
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

void castDoor(vorn1& game) {
  game.clip.cast("f6-door", [&game](Clip& slot) {
    // The close-up shuts at frame 4, one frame before input comes back at 5.
    slot.add<GrowingCloseUp>({.changed = &MyVar1::shape_hit,
                              .after = "a3",
                              .reward = {.inputOff = 3, .inputOn = 5, .last = "a3"},
                              .closesAt = 4});
    swingOpenWithReward(slot);
    // Copies the state of the sockets onto the slot's own gems each time it comes into view, so a
    // half-filled door shows just the gems already placed.
    slot.onFrame(CloseUp::kInView, [&game, &slot] {
      for (const auto& socket : kGemSockets) slot[socket.name].setVisible(game.holds(socket.filled));
    });
  });
  game.clip.cast("f6-sockets", [](Clip& sockets) {
    // The gems may go in over several visits, since each socket has its own flag. `shape_hit`
    // stands for all five, and `fbj4` finishes the slot along with it.
    sockets.add<SlotSet>({.sockets = kGemSockets,
                          .fillSound = "fix",
                          .allFilled = &MyVar1::shape_hit,
                          .reward = {.bySlot = true},
                          .also = {.sets = {&MyVar1::fbj4}}});
  });
}

void castDollsHouse(vorn1& game) {
  game.clip.cast("f6-house", [](Clip& slot) {
    slot.add<GrowingCloseUp>({.changed = &MyVar1::doll_hit,
                              .after = "a3",
                              .reward = {.inputOff = 3, .inputOn = 19, .last = "a3"},
                              .closesAt = 19});
    // The pickup sits on the slot and not in the close-up, because `fbj3` finishes the slot as
    // soon as the doll is placed, before the pendrive is taken.
    slot.add<ItemPickup>({.frame = "a3", .items = {{"pendrive", Object::pendrive, &MyVar1::pendrive_taken}}});
  });
  game.clip.cast<ItemSpot>("f6-doll", {.object = Object::doll,
                                       .used = &MyVar1::doll_hit,
                                       .reveal = {.bySlot = true},
                                       .also = {.sets = {&MyVar1::fbj3}}});
}

// Here the close-up plays its own reveal, so no changed flag links it to a slot. The scope comes
// from the bakehouse cupboard.
void castTelescope(vorn1& game) {
  castSlot(game, "f6-tripod", {&MyVar1::scope_hit});
  game.clip.cast<ItemSpot>("f6-telescope", {.object = Object::scope,
                                            .used = &MyVar1::scope_hit,
                                            .reveal = {.inputOff = 2, .inputOn = 4, .last = "a3"}});
}

void castCupboard(vorn1& game) {
  game.clip.cast("f6-cupboard", [](Clip& slot) {
    slot.add<GrowingCloseUp>({.changed = &MyVar1::puzzle,
                              .after = "a3",
                              .reward = {.inputOff = 3, .inputOn = 7, .last = "a3"},
                              .closesAt = 4});
    // This is the lock that the bakehouse gate asks for, so the ending depends on this puzzle.
    slot.add<ItemPickup>({.frame = "a3", .items = {{"lock", Object::lock, &MyVar1::lock_taken}}});
    swingOpenWithReward(slot);
  });
  // The cut fruit has shown the goal, and is of no more use.
  game.clip.cast("f6-hexagons", [&game](Clip& board) {
    // The puzzle is tied to `knife_hit`, and the knife comes from the cabinet in f7. Solving it
    // sets `puzzle`, which the cupboard slot watches, and `fbj2`, which finishes the slot.
    board.add<SlidePuzzle>(
        {.rules = kHexagons,
         .gapTime = 0ms,
         .needs = &MyVar1::knife_hit,
         .solved = &MyVar1::puzzle,
         .opening = {.bySlot = true},
         .also = {.sets = {&MyVar1::fbj2}, .then = [&game] { game.fixedConsume(Object::fruits); }}});
  });
}

}  // namespace

void castF6(vorn1& game) {
  game.clip.cast<SlotChooser>("f6", {.slots = {{.done = &MyVar1::fbj1},
                                               {.done = &MyVar1::fbj2},
                                               {.done = &MyVar1::fbj3},
                                               {.done = &MyVar1::fbj4}}});
  castDoor(game);
  castDollsHouse(game);
  castTelescope(game);
  castCupboard(game);
}

}  // namespace fivedoors::game1
