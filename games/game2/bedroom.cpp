/*
 * Gives the bedroom's clips their behaviour. castBedroom casts the room, then the scenery, whose
 * children are tied to flags, and last the close-ups, whose locks, item spots and prizes set those
 * same flags. A flag such as puzzlesolved1 is therefore the only link between a close-up and what
 * the room shows. Within a close-up, one step ends on the frame where the next one waits.
 */
#include "games/game2/merge_grid.h"
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

// The paintings retire with it. The toymaker's bill stays, for the toy inside needs it.
void seaChest(Clip& clip) {
  // The four dials must read 10, 2, 2 and 6, and the lock needs both clue flags, not just one of
  // them.
  addCoveredLock(clip, {.targets = {10, 2, 2, 6},
                        .needs = {&MyVar2::seen_1, &MyVar2::seen_2},
                        .solved = &MyVar2::puzzlesolved1,
                        .opening = {.inputOff = 3, .inputOn = 5, .last = "end"},
                        .also = {.withdraws = {{study, 1}, {parlour, 1}}}});
  addPrizes(clip, {{"pt1", Object::toy, &MyVar2::toy_taken}});
}

void cup(Clip& clip) { clip.add<ItemPickup>({.items = {{"pt1", Object::cup, &MyVar2::cup_taken}}}); }

// The stick used here is the prize of the penny machine in the hall. The port gives no prize of
// its own, so stick_hitted is its whole state.
void gunPort(Clip& slot) {
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::stick,
                      .used = &MyVar2::stick_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 5, .last = "end"}});
}

void beetleGame(Clip& clip) {
  // The cover's after and the spot's last both name s1, the frame on which the grid waits. Change
  // one and the others must follow, or a clip opened again after the fitting would not arrive at
  // the grid.
  clip.add<Cover>({.solved = &MyVar2::vandu_hitted, .after = "s1"});
  clip.add<ItemSpot>({.frame = 2,
                      .target = "mc1",
                      .object = Object::vandu,
                      .used = &MyVar2::vandu_hitted,
                      .reveal = {.last = "s1"}});
  // Once solved, the grid stays in sight for 300 ms with input locked, and the opening then starts
  // from frame 4.
  clip.add<MergeGrid>({
      .frame = "s1",
      .solved = &MyVar2::puzzlesolved13,
      .opening = {.delay = 300ms, .lockedMeanwhile = true, .from = 4, .inputOn = 5, .last = "end"},
  });
}

void rollerChart(Clip& slot) {
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::ook,
                      .used = &MyVar2::ook_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 4, .last = "end"}});
}

// The rod withdraws the close-up that it shares with the cup: the sledgehammer cannot be had without the cup.
void crackedWall(Clip& clip) {
  // The hammer is the prize of the hall's tool chest. The spot plays the clip to end, and the
  // prize below is taken there.
  clip.add<ItemSpot>({.target = "mc",
                      .object = Object::oldhammer,
                      .used = &MyVar2::oldhammer_hitted,
                      .reveal = {.inputOff = 2, .inputOn = 7, .last = "end"}});
  addPrizes(clip, {{"pt1", Object::rad, &MyVar2::rad_taken}});
}

}  // namespace

void castBedroom(Clip& document) {
  castRoom(document, "bedroom", bedroom);
  castScenery(document, "sea-chest", {{"move", &MyVar2::puzzlesolved1}, {"prize1", &MyVar2::toy_taken}});
  castScenery(document, "gun-port", {{"move", &MyVar2::stick_hitted}});
  // The case has two flags because it changes twice: once when the missing piece is fitted, and
  // again when the grid is solved.
  castScenery(document, "beetle-case",
              {{"move", &MyVar2::puzzlesolved13}, {"fitted", &MyVar2::vandu_hitted}});
  castScenery(document, "roller-chart", {{"move", &MyVar2::ook_hitted}});
  castScenery(
      document, "washstand",
      {{"cup", &MyVar2::cup_taken}, {"move", &MyVar2::oldhammer_hitted}, {"prize1", &MyVar2::rad_taken}});

  document.cast("sea-chest-lock", seaChest);
  document.cast("washstand-cup", cup);
  document.cast("gun-port-slot", gunPort);
  document.cast("beetle-game", beetleGame);
  document.cast("roller-chart-slot", rollerChart);
  document.cast("cracked-wall-spot", crackedWall);
}

}  // namespace fivedoors::game2
