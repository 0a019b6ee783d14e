// View f2: the stage, with the star's locked door in the wings.
#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// The magic lantern is uncapped, opened, given two batteries and switched on. Then it shows its clue, and
// shows it again at every visit.
void castBatterySockets(vorn4& game) {
  // The flags follow the order of the steps in "battery-sockets" below: two taps, two batteries,
  // then the switch.
  game.clip.cast<StagedLook>("battery-sockets-look",
                             {.stages = {&MyVar4::click6, &MyVar4::click7, &MyVar4::batry1_hit,
                                         &MyVar4::batry2_hit, &MyVar4::click8}});
  game.clip.cast("battery-sockets", [](Clip& lantern) {
    // Each step ends on the frame where the next one waits: the cover on "a3", the opening on 4,
    // the batteries on 5. If one step's `last` changes, the `frame` of the next must change with
    // it.
    constexpr int kSockets = 4;
    constexpr int kSwitch = 5;
    constexpr int kShow = 6;
    lantern.add<TapReveal>({.frame = 2, .target = "cc", .opened = &MyVar4::click6, .reveal = {.last = "a3"}});
    lantern.add<TapReveal>(
        {.frame = "a3", .target = "cc", .opened = &MyVar4::click7, .reveal = {.last = kSockets}});
    lantern.add<SlotSet>({.frame = kSockets,
                          .sockets = {{"s1", Object::battery, &MyVar4::batry1_hit},
                                      {"s2", Object::battery, &MyVar4::batry2_hit}},
                          .allFilled = &MyVar4::batry_hit,
                          .reward = {.delay = kPause, .last = kSwitch}});
    // The first showing runs from 6 to 108. `afterwards` names the show's first frame and not its
    // last, so that a later visit begins the show over.
    lantern.add<TapReveal>({.frame = kSwitch,
                            .target = "cc",
                            .opened = &MyVar4::click8,
                            .reveal = {.inputOff = kShow, .inputOn = 107, .last = 108, .afterwards = kShow}});
    // A later visit is only brought to frame 6, so the frame itself has to set the clip playing.
    lantern.onFrame(kShow, [&lantern] { lantern.play(); });
  });
}

}  // namespace

void castStage(vorn4& game) {
  game.clip.cast("stage-scene", [](Clip& scene) {
    // The easel and the lantern are clues, and retire with the twelve pieces and the number lock.
    scene.add<SlotChooser>(
        {.slots = {{.done = &MyVar4::rot}, {.done = &MyVar4::shapedone}, {.done = &MyVar4::numdone}}});
    scene.add<ItemPickup>({.items = {{"axe", Object::axeHandle, &MyVar4::axe_taken}}});
  });

  game.clip.cast<StagedLook>("turn-puzzle-clue-look", {.stages = {&MyVar4::click4}});
  game.clip.cast("turn-puzzle-clue", [](Clip& easel) {
    // click4 matters beyond this view: the turn puzzle behind the workshop's screw panel lists it
    // in `needs`.
    easel.add<TapReveal>({.frame = 2,
                          .target = "cc",
                          .opened = &MyVar4::click4,
                          .reveal = {.last = "a3"},
                          .also = uncovers(easel, "sheet")});
  });

  game.clip.cast("first-key-spot", [&game](Clip& door) {
    // Input returns and the arrows come on this same frame, before the reveal has run on to "a3".
    constexpr int kAjar = 17;
    door.add<ItemSpot>({.object = Object::firstKey,
                        .used = &MyVar4::key3_hit,
                        .reveal = {.inputOff = 2, .inputOn = kAjar, .last = "a3"}});
    door.onFrame(kAjar, [&game] {
      // While HitClip is set, the arrows are left as they are.
      if (!game.my.HitClip) game.showArrows();
    });
  });

  castBatterySockets(game);

  game.clip.cast("shape-lock", [](Clip& chest) {
    // The close-up ends at frame 3, which is also where lockOpens starts its reveal. Both must go
    // by the same flag, shapedone, or the view and the lock would disagree on whether the chest is
    // open.
    opensInView(chest, &MyVar4::shapedone);
    chest.add<DialLock>({.frame = 2,
                         .targets = {6, 7, 9, 5},
                         .needs = &MyVar4::lipstick_hit,
                         .solved = &MyVar4::shapedone,
                         .opening = lockOpens(12)});
    offers(chest, {"magnet", Object::magnet, &MyVar4::magnet_taken});
  });

  game.clip.cast("crowbar-spot", [](Clip& crate) {
    // The reveal has to end on "a3", because `offers` puts the blade on that frame and no other.
    crate.add<ItemSpot>({.object = Object::crowbar,
                         .used = &MyVar4::crowbar_hit,
                         .reveal = {.inputOff = 2, .inputOn = 8, .last = "a3"}});
    offers(crate, {"blade", Object::blade, &MyVar4::blade_taken});
  });
}

}  // namespace fivedoors::game4
