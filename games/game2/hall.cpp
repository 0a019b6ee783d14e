/*
 * Gives the hall's clips their behaviour. castHall ties the scenery to flags, then casts the
 * close-ups that set them. Three of these end in a prize, while the gauge only takes an item. The
 * front door joins several tasks in one clip, where the frame that ends one task arms the next,
 * and the last of them leads into the ending.
 */
#include "games/game2/exit_disc.h"
#include "games/game2/memory_pairs.h"
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

void pennyMachine(Clip& clip) {
  // The coin plays the clip to s1, and the pairs wait on that frame, so they cannot be played
  // before the coin is in.
  clip.add<ItemSpot>({.target = "mc",
                      .object = Object::blackcoin,
                      .used = &MyVar2::blackcoin_hitted,
                      .reveal = {.inputOff = 2, .inputOn = 3, .last = "s1"}});
  // The last pair stays in sight for 300 ms with input locked, before the clip goes on from s2 to
  // end.
  clip.add<MemoryPairs>({
      .frame = "s1",
      .solved = &MyVar2::puzzlesolved2,
      .opening = {.delay = 300ms, .lockedMeanwhile = true, .from = "s2", .inputOn = 7, .last = "end"},
  });
  addPrizes(clip, {{"pt1", Object::stick, &MyVar2::stick_taken}});
}

// The water is the prize of the kitchen's cask, so the cask has to be finished first.
void gauge(Clip& slot) {
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::water,
                      .used = &MyVar2::water_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 7, .last = "end"}});
}

void spiritKeg(Clip& clip) {
  // The three dials must read 7, 3 and 5. The lock needs puzzlesolved10, which the tide clock in
  // the kitchen sets, and once open it withdraws a kitchen slot that has served.
  addCoveredLock(clip, {.targets = {7, 3, 5},
                        .needs = &MyVar2::puzzlesolved10,
                        .solved = &MyVar2::puzzlesolved9,
                        .opening = {.inputOff = 3, .inputOn = 5, .last = "end"},
                        .also = {.withdraws = {{kitchen, 5}}}});
  addPrizes(clip, {{"pt1", Object::rum, &MyVar2::rum_taken}});
}

void toolChest(Clip& clip) {
  // Both flags are needed: piece_hitted is set at the games table in the loft, and open1 is the
  // second condition. The old hammer inside is what the cracked wall in the bedroom takes.
  addCoveredLock(clip, {.targets = {6, 4, 7},
                        .needs = {&MyVar2::piece_hitted, &MyVar2::open1},
                        .solved = &MyVar2::puzzlesolved11,
                        .opening = {.inputOff = 3, .inputOn = 6, .last = "end"},
                        .also = {.withdraws = {{loft, 3}, {parlour, 5}}}});
  addPrizes(clip, {{"pt1", Object::oldhammer, &MyVar2::oldhammer_taken}});
}

// The two emblems uncover the disc, and the disc opens the door.
void frontDoor(Clip& clip) {
  // The cover asks for both emblems, so with only one placed the clip stays on the sockets. Its
  // after is d1, the same frame on which the sockets' reward ends and the disc waits.
  clip.add<Cover>({.solved = {&MyVar2::icon1_hitted, &MyVar2::icon2_hitted}, .after = "d1"});
  clip.add<SlotSet>({
      .frame = 2,
      .target = "mc1",
      .sockets = {{"s1", Object::icon1, &MyVar2::icon1_hitted}, {"s2", Object::icon2, &MyVar2::icon2_hitted}},
      .fill = {.last = 2},
      .reward = {.last = "d1"},
  });
  // After 400 ms with input locked the opening starts from frame 4, and end follows it. The
  // handler below plays on from end.
  clip.add<ExitDisc>({
      .frame = "d1",
      .solved = &MyVar2::puzzlesolved14,
      .opening = {.delay = 400ms, .lockedMeanwhile = true, .from = 4, .afterwards = "end"},
  });
  // A game that was saved during the ending finds the disc solved, and plays the rest from here.
  clip.onFrame("end", [&clip] { clip.play(); });
  clip.add<ExitDoor>({.ending = {.inputOff = "end", .last = 85}});
}

}  // namespace

void castHall(Clip& document) {
  castRoom(document, "hall", hall);
  castScenery(document, "penny-machine",
              {{"curtain", &MyVar2::blackcoin_hitted},
               {"move", &MyVar2::puzzlesolved2},
               {"prize1", &MyVar2::stick_taken}});
  castScenery(document, "gauge", {{"move", &MyVar2::water_hitted}});
  castScenery(document, "spirit-keg", {{"move", &MyVar2::puzzlesolved9}, {"prize1", &MyVar2::rum_taken}});
  castScenery(document, "tool-chest",
              {{"move", &MyVar2::puzzlesolved11}, {"prize1", &MyVar2::oldhammer_taken}});
  // Only the emblems show in the hall. The solved disc needs no flag here, since it leads straight
  // to the ending.
  castScenery(document, "front-door",
              {{"emblem1", &MyVar2::icon1_hitted}, {"emblem2", &MyVar2::icon2_hitted}});

  document.cast("penny-pairs", pennyMachine);
  document.cast("gauge-slot", gauge);
  document.cast("spirit-keg-lock", spiritKeg);
  document.cast("tool-chest-lock", toolChest);
  document.cast("exit-disc", frontDoor);
}

}  // namespace fivedoors::game2
