// View f3: the star's dressing room.
#include "games/game4/sliding_tiles.h"
#include "games/game4/two_wheels.h"
#include "games/game4/views.h"

namespace fivedoors::game4 {

void castDressingRoom(vorn4& game) {
  // puz2 and numdone are set by solving a puzzle, before the object behind it is taken. The slot
  // with key3_taken waits for the pickup itself.
  game.clip.cast("dressing-room-scene", [](Clip& scene) {
    // The mask is the clue of the shape lock, and retires with it.
    scene.add<SlotChooser>({.slots = {{.done = &MyVar4::puz2},
                                      {.done = &MyVar4::puz3},
                                      {.done = &MyVar4::shapedone},
                                      {.done = &MyVar4::numdone},
                                      {.done = &MyVar4::key3_taken}}});
  });

  // Both batteries are the same object, so each needs a flag of its own: batry1_taken here,
  // batry2_taken behind the sliding tiles.
  game.clip.cast("battery-reveal", [](Clip& hatBox) {
    hatBox.add<TapReveal>(
        {.opened = &MyVar4::clickpot, .reveal = {.inputOff = 2, .inputOn = 14, .last = "a3"}});
    offers(hatBox, {"batry_1", Object::battery, &MyVar4::batry1_taken});
  });

  // puz2 must be the flag that the plan of SlidingTiles names as solved, since the cabinet in the
  // view opens by it.
  game.clip.cast("sliding-tiles", [](Clip& cabinet) {
    opensInView(cabinet, &MyVar4::puz2);
    cabinet.add<SlidingTiles>();
    offers(cabinet, {"batry_2", Object::battery, &MyVar4::batry2_taken});
  });

  game.clip.cast("number-lock", [](Clip& vanityCase) {
    opensInView(vanityCase, &MyVar4::numdone);
    // The dials have to stand at 8, 4, 7 and 10, and click8 has to hold as well.
    vanityCase.add<DialLock>({.frame = 2,
                              .targets = {8, 4, 7, 10},
                              .needs = &MyVar4::click8,
                              .solved = &MyVar4::numdone,
                              .opening = lockOpens(4)});
    offers(vanityCase, {"lipstick", Object::lipstick, &MyVar4::lipstick_taken});
  });

  // The spot takes `lip`, which is got by examining the lipstick, and not the lipstick itself,
  // although the flag is called lipstick_hit.
  game.clip.cast<StagedLook>("lip-clue-spot-look", {.stages = {&MyVar4::lipstick_hit}});
  game.clip.cast<ItemSpot>("lip-clue-spot", {.frame = 2,
                                             .object = Object::lip,
                                             .used = &MyVar4::lipstick_hit,
                                             .reveal = {.inputOff = 3, .inputOn = 87, .last = "a3"}});

  game.clip.cast<StagedLook>("magnet-spot-look",
                             {.stages = {&MyVar4::duspin, &MyVar4::magnet_hit, &MyVar4::key3_taken}});
  // Two steps joined by a frame: the tap on frame 2 ends on frame 3, and the magnet's spot waits
  // there. If one of these numbers moves, the other must follow. The magnet then plays from 4 to
  // a3, with input back at 11.
  game.clip.cast("magnet-spot", [](Clip& grate) {
    grate.add<TapReveal>(
        {.frame = 2, .opened = &MyVar4::duspin, .reveal = {.last = 3}, .also = uncovers(grate, "shutter")});
    grate.add<ItemSpot>({.frame = 3,
                         .object = Object::magnet,
                         .used = &MyVar4::magnet_hit,
                         .reveal = {.inputOff = 4, .inputOn = 11, .last = "a3"}});
    offers(grate, {"key3", Object::paperBoxKey, &MyVar4::key3_taken});
  });

  // puz3 is also a done flag of the room's chooser above.
  game.clip.cast("two-wheel-puzzle", [](Clip& safe) {
    opensInView(safe, &MyVar4::puz3);
    safe.add<TwoWheels>();
    offers(safe, {"screwdrive", Object::screwdriver, &MyVar4::screwdrive_taken});
  });
}

}  // namespace fivedoors::game4
