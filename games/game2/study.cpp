/*
 * Sets up the study: a painting to look at, a sliding ship, a dial-locked case, a cabinet that
 * takes an item, and a safe. Each helper chains its steps by frame name, so that one step's reveal
 * ends on the frame where the next begins. castStudy() registers the scenery first and then the
 * helpers, and the flags they share keep the furniture in step with the close-ups.
 */
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

void shipPainting(Clip& slot) { slot.add<CluePeek>({.seen = &MyVar2::seen_1}); }

// The button lifts the shutter, and the ship's two halves then slide to the left.
void shipSlide(Clip& clip) {
  constexpr int kBow = 2;
  constexpr int kStern = 9;
  constexpr int kGap = 3;
  clip.add<Cover>({.target = "mc1", .solved = &MyVar2::button_hitted, .after = "s1"});
  clip.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::button,
                      .used = &MyVar2::button_hitted,
                      .reveal = {.last = "s1"}});
  // Three squares in a row, of which the middle one touches both others. From 3, 2, 9 the bow
  // slides into the gap, giving 2, 3, 9, and then the stern, giving 2, 9, 3, which is the goal.
  clip.add<SlidePuzzle>({
      .frame = "s1",
      .rules = {.start = {kGap, kBow, kStern},
                .neighbours = {{2}, {1, 3}, {2}},
                .empty = kGap,
                .goal = {kBow, kStern, kGap}},
      .solved = &MyVar2::puzzlesolved4,
      .opening = {.delay = kLockDelay, .lockedMeanwhile = true, .from = "ff", .inputOn = 5, .last = "end"},
  });
  addPrizes(clip, {{"pt1", Object::plate, &MyVar2::plate_taken}});
}

void specimenCase(Clip& clip) {
  // This lock does not go through addCoveredLock(), so it has no cover here and must set
  // kLockDelay itself. Its need, puzzlesolved6, is the flag of the parlour's flag locker.
  clip.add<DialLock>({
      .targets = {3, 1, 4, 2},
      .needs = &MyVar2::puzzlesolved6,
      .solved = &MyVar2::puzzlesolved7,
      .opening = {.delay = kLockDelay, .inputOff = 2, .inputOn = 3, .last = "end"},
      .also = {.withdraws = {{parlour, 2}}},
  });
  addPrizes(clip, {{"pt1", Object::vandu, &MyVar2::vandu_taken}});
}

void gamesCabinet(Clip& slot) {
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::rum,
                      .used = &MyVar2::rum_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 5, .last = "end"}});
  // Two prizes lie here, and the close-up is withdrawn with the second one taken, not the first.
  addPrizes(slot,
            {{"pt1", Object::board, &MyVar2::board_taken}, {"pt2", Object::piece, &MyVar2::piece_taken}});
}

void safe(Clip& clip) {
  addCoveredLock(clip, {.targets = {9, 9, 6},
                        .needs = &MyVar2::rod_hitted,
                        .solved = &MyVar2::puzzlesolved12,
                        .opening = {.inputOff = 3, .inputOn = 5, .last = "end"},
                        .also = {.withdraws = {{kitchen, 4}}}});
  addPrizes(clip,
            {{"pt1", Object::icon1, &MyVar2::icon1_taken}, {"pt2", Object::icon2, &MyVar2::icon2_taken}});
}

}  // namespace

void castStudy(Clip& document) {
  castRoom(document, "study", study);
  // These are the flags that shipSlide() works with. Scenery looks changes up by clip name as it
  // walks the slot, so the order of the entries does not matter, but each name must match its
  // clip.
  castScenery(document, "plate-cupboard",
              {{"move", &MyVar2::puzzlesolved4},
               {"fitted", &MyVar2::button_hitted},
               {"prize1", &MyVar2::plate_taken}});
  castScenery(document, "specimen-case",
              {{"move", &MyVar2::puzzlesolved7}, {"prize1", &MyVar2::vandu_taken}});
  castScenery(
      document, "games-cabinet",
      {{"move", &MyVar2::rum_hitted}, {"prize1", &MyVar2::board_taken}, {"prize2", &MyVar2::piece_taken}});
  castScenery(document, "safe",
              {{"move", &MyVar2::puzzlesolved12},
               {"prize1", &MyVar2::icon1_taken},
               {"prize2", &MyVar2::icon2_taken}});

  document.cast("ship-painting-slot", shipPainting);
  document.cast("ship-slide", shipSlide);
  document.cast("specimen-case-lock", specimenCase);
  document.cast("games-cabinet-slot", gamesCabinet);
  document.cast("safe-lock", safe);
}

}  // namespace fivedoors::game2
