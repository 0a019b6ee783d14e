/*
 * Gives the loft's clips their behaviour. castLoft ties the scenery to flags, then casts the three
 * close-ups that set them. The tiles and the toolbox each end in a prize, while the games table
 * gives none: its result is the flag piece_hitted, which the tool chest in the hall needs.
 */
#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

// The plate is its clue, and leaves the bar when it has served.
void fishTiles(Clip& clip) {
  clip.add<Cover>({.solved = &MyVar2::puzzlesolved5, .ownBackButton = true});
  // The puzzle needs seen_6 and has four pieces with a goal of 180. The then step looks up the
  // document from the clip, because only the clip is passed in here.
  clip.add<TurnPuzzle>({
      .frame = 2,
      .pieces = 4,
      .goal = 180,
      .needs = &MyVar2::seen_6,
      .solved = &MyVar2::puzzlesolved5,
      .opening = {.inputOff = 3, .inputOn = 4, .last = "end"},
      .also = {.then = [&clip] { clip.nearest<vorn2>().PanelSpliceFun(Object::plate); }},
  });
  addPrizes(clip, {{"pt1", Object::hammer, &MyVar2::hammer_taken}});
}

void toolbox(Clip& slot) {
  // The spray comes from the larder in the kitchen, so that lock must be opened before the cutter
  // can be had.
  slot.add<ItemSpot>({.frame = 2,
                      .target = "mc",
                      .object = Object::spray,
                      .used = &MyVar2::spray_hitted,
                      .reveal = {.inputOff = 3, .inputOn = 5, .last = "end"}});
  addPrizes(slot, {{"pt1", Object::cutter, &MyVar2::cutter_taken}});
}

// The board goes on the table, and the ship then sails its route on the board.
void gamesTable(Clip& clip) {
  clip.add<ItemSpot>({.target = "mc",
                      .object = Object::board,
                      .used = &MyVar2::board_hitted,
                      .reveal = {.inputOff = 2, .inputOn = 3, .last = "s1"}});
  // This spot waits on s1, where the board's reveal ends, so the piece cannot be placed on a bare
  // table.
  clip.add<ItemSpot>({.frame = "s1",
                      .target = "mc1",
                      .object = Object::piece,
                      .used = &MyVar2::piece_hitted,
                      .reveal = {.inputOff = "s2", .inputOn = 22, .last = "end"}});
}

}  // namespace

void castLoft(Clip& document) {
  castRoom(document, "loft", loft);
  castScenery(document, "tile-locker", {{"move", &MyVar2::puzzlesolved5}, {"prize1", &MyVar2::hammer_taken}});
  castScenery(document, "toolbox", {{"move", &MyVar2::spray_hitted}, {"prize1", &MyVar2::cutter_taken}});
  castScenery(document, "games-table", {{"board", &MyVar2::board_hitted}, {"move", &MyVar2::piece_hitted}});

  document.cast("fish-tiles", fishTiles);
  document.cast("toolbox-slot", toolbox);
  document.cast("games-table-spot", gamesTable);
}

}  // namespace fivedoors::game2
