/*
 * Sets up the parlour's close-ups and the furniture that reflects them. Each helper gives one clip
 * its lock, item spot or tap, and castParlour() binds the helpers to clip names. The two sides
 * meet only in the flags: a lock or spot is given a flag, and the scenery reads the same one.
 */
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

void lighthousePainting(Clip& slot) { slot.add<CluePeek>({.seen = &MyVar2::seen_2}); }

void sewingBox(Clip& clip) {
  // The opening ends on "end", the frame on which addPrizes() puts its pickups, so the two names
  // must agree. The withdrawn hotspot is number 2 in the bedroom's list.
  addCoveredLock(clip, {.targets = {6, 4, 8},
                        .needs = &MyVar2::stick_hitted,
                        .solved = &MyVar2::puzzlesolved3,
                        .opening = {.inputOff = 3, .inputOn = 6, .last = "end"},
                        .also = {.withdraws = {{bedroom, 2}}}});
  addPrizes(clip, {{"pt1", Object::button, &MyVar2::button_taken}});
}

// It holds no object, only the clue of the specimen case.
void flagLocker(Clip& clip) {
  // The flag set here, puzzlesolved6, is what the study's specimen case needs before its dials
  // count.
  addCoveredLock(clip, {.targets = {1, 3, 4, 2, 3},
                        .needs = &MyVar2::water_hitted,
                        .solved = &MyVar2::puzzlesolved6,
                        .opening = {.inputOff = 3, .inputOn = 5, .last = "end"},
                        .also = {.withdraws = {{hall, 4}}}});
}

void trophy(Clip& slot) {
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::cutter,
                      .used = &MyVar2::cutter_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 4, .last = "end"}});
  addPrizes(slot, {{"pt1", Object::ook, &MyVar2::ook_taken}});
}

void logBook(Clip& clip) {
  clip.add<TapReveal>({.target = "mc", .opened = &MyVar2::open1, .reveal = {.last = "end"}});
}

}  // namespace

void castParlour(Clip& document) {
  castRoom(document, "parlour", parlour);
  castScenery(document, "sewing-box", {{"move", &MyVar2::puzzlesolved3}, {"prize1", &MyVar2::button_taken}});
  castScenery(document, "flag-locker", {{"move", &MyVar2::puzzlesolved6}});
  castScenery(document, "trophy", {{"move", &MyVar2::cutter_hitted}, {"prize1", &MyVar2::ook_taken}});
  castScenery(document, "lectern", {{"move", &MyVar2::open1}});

  // The trophy's slot is cast twice, for its scenery above and for its item spot below, and the
  // scenery has to come first.
  document.cast("lighthouse-painting-slot", lighthousePainting);
  document.cast("sewing-box-lock", sewingBox);
  document.cast("flag-locker-lock", flagLocker);
  document.cast("trophy-slot", trophy);
  document.cast("log-book", logBook);
}

}  // namespace fivedoors::game2
