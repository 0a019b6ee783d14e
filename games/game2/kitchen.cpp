/*
 * Gives the kitchen's clips their behaviour. castKitchen ties the scenery to flags, then casts the
 * close-ups that set them. Many of these depend on other rooms: an item or a solved puzzle
 * elsewhere lets a step here go ahead, and the prizes gained here are used elsewhere in turn. The
 * cask alone takes two items, one after the other.
 */
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

// Opening the bill only records that it was seen. It takes no item and gives none.
void toyBill(Clip& slot) { slot.add<CluePeek>({.seen = &MyVar2::seen_3}); }

void gullClock(Clip& clip) {
  clip.add<ItemSpot>({.target = "mc",
                      .object = Object::toyAns,
                      .used = &MyVar2::toy_hitted,
                      .reveal = {.inputOff = 2, .inputOn = 4, .last = "end"}});
  // The coin won here starts the penny machine in the hall.
  addPrizes(clip, {{"pt1", Object::blackcoin, &MyVar2::blackcoin_taken}});
}

// The mallet drives the tap home, and then the cup can be filled.
void cask(Clip& clip) {
  // The first reveal ends on s1, where the second spot waits, so the cup is not accepted until the
  // hammer has been used. The hammer is the prize of the loft's fish tiles, and the cup comes from
  // the washstand.
  clip.add<ItemSpot>({.target = "mc",
                      .object = Object::hammer,
                      .used = &MyVar2::hammer_hitted,
                      .reveal = {.inputOff = 2, .inputOn = 25, .last = "s1"}});
  clip.add<ItemSpot>({.frame = "s1",
                      .target = "mc1",
                      .object = Object::cup,
                      .used = &MyVar2::cup_hitted,
                      .reveal = {.inputOff = "s2", .inputOn = 32, .last = "end"}});
  addPrizes(clip, {{"pt1", Object::water, &MyVar2::water_taken}});
}

// Its eight switches are dials of two faces.
void larder(Clip& clip) {
  // Dials five and eight must rest on face 1 and the other six on face 2. The lock needs
  // puzzlesolved13, set by the beetle game in the bedroom.
  addCoveredLock(clip, {.targets = {2, 2, 2, 2, 1, 2, 2, 1},
                        .silent = true,
                        .needs = &MyVar2::puzzlesolved13,
                        .solved = &MyVar2::puzzlesolved8,
                        .opening = {.lockedMeanwhile = true, .inputOff = 3, .inputOn = 5, .last = "end"},
                        .also = {.withdraws = {{bedroom, 4}}}});
  addPrizes(clip, {{"pt1", Object::spray, &MyVar2::spray_taken}});
}

// Both hands must stand at 8. There is no prize, because the solved clock is itself what the
// spirit keg in the hall needs. The clock in its turn needs ook_hitted from the bedroom's roller
// chart.
void tideClock(Clip& clip) {
  clip.add<DialLock>({
      .targets = {8, 8},
      .button = "but",
      .silent = true,
      .needs = &MyVar2::ook_hitted,
      .solved = &MyVar2::puzzlesolved10,
      .opening = {.last = 2},
      .also = {.withdraws = {{bedroom, 3}}},
  });
}

void hatch(Clip& clip) {
  clip.add<Cover>({.solved = &MyVar2::rod_hitted});
  // The object is rad, the prize from the cracked wall, while the flag it sets is rod_hitted. The
  // cover reads the same flag.
  clip.add<ItemSpot>({.frame = 2,
                      .target = "mc1",
                      .object = Object::rad,
                      .used = &MyVar2::rod_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 5, .last = "end"}});
}

}  // namespace

void castKitchen(Clip& document) {
  castRoom(document, "kitchen", kitchen);
  castScenery(document, "gull-clock", {{"move", &MyVar2::toy_hitted}, {"prize1", &MyVar2::blackcoin_taken}});
  // Three flags show the cask's stages in turn: the tap driven in, the cup filled, and the filled
  // cup taken.
  castScenery(document, "cask",
              {{"tap", &MyVar2::hammer_hitted},
               {"cup-filled", &MyVar2::cup_hitted},
               {"cup-taken", &MyVar2::water_taken}});
  castScenery(document, "larder", {{"move", &MyVar2::puzzlesolved8}, {"prize1", &MyVar2::spray_taken}});
  castScenery(document, "tide-clock", {{"move", &MyVar2::puzzlesolved10}});
  castScenery(document, "hatch", {{"move", &MyVar2::rod_hitted}, {"tray", &MyVar2::rod_hitted}});

  document.cast("toy-bill-slot", toyBill);
  document.cast("gull-clock-spot", gullClock);
  document.cast("cask-spot", cask);
  document.cast("larder-lock", larder);
  document.cast("tide-clock-lock", tideClock);
  document.cast("hatch-spot", hatch);
}

}  // namespace fivedoors::game2
