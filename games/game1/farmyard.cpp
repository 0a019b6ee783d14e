// The first view, the farmyard: four eggs earn the wheel, and the wheel winds the yard gate open.
#include "games/game1/crank.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

constexpr Duration kNestPause = 300ms;

// Two rounds in one clip. The first pair of eggs gives the stick, and taking it moves the nest to
// "a4", where the second pair gives the wheel. The stick is needed at the tree for one of the four
// eggs, so the first round has to be payable without that egg.
void castNest(Clip& nest) {
  // All four sockets ask for the same object, so it does not matter where an egg was found. The
  // separate flags record which socket is filled.
  nest.add<SlotSet>(
      {.sockets = {{"d1", Object::egg, &MyVar1::egg1_hit}, {"d2", Object::egg, &MyVar1::egg2_hit}},
       .armSound = "numtext",
       .allFilled = &MyVar1::egg_hit,
       .reward = {.delay = kNestPause, .from = 2, .last = "a3"}});
  nest.add<ItemPickup>(
      {.frame = "a3", .items = {{"stick", Object::stick, &MyVar1::stick_taken}}, .next = "a4"});
  nest.add<SlotSet>(
      {.frame = "a4",
       .sockets = {{"d3", Object::egg, &MyVar1::egg3_hit}, {"d4", Object::egg, &MyVar1::egg4_hit}},
       .armSound = "numtext",
       .allFilled = &MyVar1::eggs_hit,
       .reward = {.delay = kNestPause, .inputOff = "a6", .inputOn = 43, .last = "a7"}});
  // `obj1` waits for the wheel to be taken. Set any earlier, it would finish the slot with the
  // wheel still in the nest.
  nest.add<ItemPickup>(
      {.frame = "a7", .items = {{"wheel", Object::wheel, &MyVar1::wheel_taken}}, .sets = {&MyVar1::obj1}});
}

// A chain over frames 1, 2, 3 and "a3": the buget goes in, buget1 comes out, the puchi goes in,
// and the last pickup finishes the slot. Each step listens on its own frame, so none can be done
// early. The buget1 taken here is what the jar asks for.
void castPump(Clip& pump) {
  pump.add<StagedLook>({.child = "mug", .stages = {&MyVar1::mug}});
  pump.add<ItemSpot>({.object = Object::buget, .used = &MyVar1::buget_hit, .reveal = {.last = 2}});
  pump.add<ItemPickup>({.frame = 2, .items = {{"buget1", Object::buget1, &MyVar1::buget1_taken}}, .next = 3});
  pump.add<ItemSpot>({.frame = 3,
                      .object = Object::puchi,
                      .used = &MyVar1::puchi_hit,
                      .reveal = {.inputOff = 4, .inputOn = 20, .last = "a3"}});
  pump.add<ItemPickup>(
      {.frame = "a3", .items = {{"ani_4", Object::ani, &MyVar1::ani4_taken}}, .sets = {&MyVar1::obj6}});
}

/// Each tap on `d1` pulls one wisp off the straw `bb`, until the egg lies bare. Closing the close-up before
/// that loses the count.
void castDig(vorn1& game, Clip& dig) {
  // Runs on each arrival at frame 1. With `done1` set, both clips jump to their ends and no tap
  // handler is added. Otherwise the count lives in the clips' frames alone.
  dig.onFrame(1, [&game, &dig] {
    Clip& target = dig["d1"];
    Clip& straw = dig["bb"];
    if (game.my.done1) {
      target.gotoAndStop(target.frames());
      return straw.gotoAndStop("a3");
    }
    // The handler outlives this callback, which is sound because target and straw refer to child
    // clips and not to locals.
    target.on(Event::click, "FunCall", [&] {
      target.nextFrame();
      straw.nextFrame();
      // Tested after the step, so the tap that brings the straw to "a3" is also the one that
      // finishes the digging.
      if (straw.label() != "a3") return;
      game.my.done1 = true;
      target.off(Event::click);
    });
  });
}

/// The mug falls once, when it is first seen after the pump has been worked.
void castMug(MyVar1& my, Clip& mug) {
  // There are three cases: already fallen shows the end frame, pump not yet worked stays at frame
  // 1, and otherwise the fall plays.
  mug.onFrame(1, [&] {
    if (my.mug) return mug.gotoAndStop("a3");
    if (!my.buget_hit) return;
    // Set before the fall plays, so leaving halfway shows the mug fallen next time and does not
    // repeat it.
    my.mug = true;
    mug.gotoAndPlay(2);
  });
}

/// The chimney signals the loft's button sequence for as long as that is unsolved.
void castSmoke(MyVar1& my, Clip& smoke) {
  smoke.onFrame(1, [&] {
    // Tested on arrival at frame 1, so solving the sequence does not cut short a signal under way.
    if (my.wood_hit && !my.countclick) smoke.gotoAndPlay(2);
  });
  // The clue counts as seen at frame 89, so a player who leaves sooner has not yet learnt it.
  smoke.add<CluePeek>({.frame = 89, .seen = &MyVar1::colorknow});
}

// `rot1` means the crank is fully wound, and `rot2` that the gate has begun to open. With neither,
// the gate stays shut at frame 1. With both, it stands open at "a3".
void castGate(MyVar1& my, Clip& gate) {
  gate.onFrame(1, [&] {
    if (my.rot2) return gate.gotoAndStop("a3");
    // The yard was left in the pause between the crank's last turn and the opening.
    if (my.rot1) gate.gotoAndPlay(2);
  });
  gate.add<BusyAnim>({.inputOn = 9});
  // Both the crank's timer and the resume above start at frame 2, so this one place records the
  // opening for either.
  gate.onFrame(2, [&] { my.rot2 = true; });
}

}  // namespace

void castFarmyard(vorn1& game) {
  game.clip.cast("farmyard", [&my = game.my](Clip& view) {
    // A game saved just after the winding resumes before the gate, and not at the spent crank.
    view.onFrame(1, [&my] {
      // Has to take effect before a close-up is reopened, hence its place ahead of the chooser.
      if (my.rot1 && !my.rot2) my.TopCount = 0;
    });
    // Six of these flags are set by the last pickup in their slot. `obj2` is the exception: the
    // crank sets it when fully wound, as there is nothing to take.
    view.add<SlotChooser>({.slots = {{.done = &MyVar1::obj1},
                                     {.done = &MyVar1::obj2},
                                     {.done = &MyVar1::obj3},
                                     {.done = &MyVar1::obj4},
                                     {.done = &MyVar1::obj5},
                                     {.done = &MyVar1::obj6},
                                     {.done = &MyVar1::obj7}}});
    // These two lie in the open view and need no close-up. The buget starts the chain at the pump.
    view.add<ItemPickup>({.items = {{"buget", Object::buget, &MyVar1::buget_taken},
                                    {"egg_2", Object::egg, &MyVar1::egg2_taken}}});
  });

  castSlot(game, "farmyard-coop",
           {&MyVar1::egg1_hit, &MyVar1::egg_hit, &MyVar1::egg3_hit, &MyVar1::eggs_hit});
  game.clip.cast("farmyard-nest", castNest);

  castSlot(game, "farmyard-winch", {&MyVar1::wheel_hit});
  game.clip.cast("farmyard-crank", [](Clip& crank) {
    // The spot must leave the clip on the very frame at which Crank adds its press handler. The
    // shared constant keeps the two in step, and without that match the fitted wheel would not
    // turn.
    crank.add<ItemSpot>(
        {.object = Object::wheel, .used = &MyVar1::wheel_hit, .reveal = {.last = Crank::kFitted}});
    crank.add<Crank>();
  });
  game.clip.cast("farmyard-gate", [&game](Clip& gate) { castGate(game.my, gate); });

  castSlot(game, "farmyard-jar", {&MyVar1::pot, &MyVar1::egg1_taken});
  // Needs the buget1 from the pump, so this egg comes after the pump's first step.
  game.clip.cast("farmyard-pot", [](Clip& pot) {
    pot.add<ItemSpot>({.object = Object::buget1,
                       .used = &MyVar1::pot,
                       .reveal = {.inputOff = 2, .inputOn = 8, .last = "a3"}});
    pot.add<ItemPickup>(
        {.frame = "a3", .items = {{"egg_1", Object::egg, &MyVar1::egg1_taken}}, .sets = {&MyVar1::obj3}});
  });

  castSlot(game, "farmyard-heap", {&MyVar1::done1, &MyVar1::egg3_taken});
  game.clip.cast("farmyard-dig", [&game](Clip& dig) {
    castDig(game, dig);
    // The tree is drawn in this close-up and in the mound's as well, and both follow `stick_hit`,
    // so they change once the stick has been used on the trunk.
    dig.add<StagedLook>({.child = "tree", .stages = {&MyVar1::stick_hit}});
  });
  // Waits at "a3", the label that castDig brings the straw to, both after the last tap and on a
  // later visit.
  game.clip.cast<ItemPickup>(
      "farmyard-dig-straw",
      {.frame = "a3", .items = {{"egg_3", Object::egg, &MyVar1::egg3_taken}}, .sets = {&MyVar1::obj4}});

  castSlot(game, "farmyard-tree", {&MyVar1::stick_hit, &MyVar1::egg4_taken});
  game.clip.cast("farmyard-trunk", [](Clip& trunk) {
    // The stick comes from the nest's first round, and the egg gained here goes back to the nest
    // for the second.
    trunk.add<ItemSpot>({.object = Object::stick,
                         .used = &MyVar1::stick_hit,
                         .reveal = {.inputOff = 2, .inputOn = 24, .last = "a3"}});
    trunk.add<ItemPickup>(
        {.frame = "a3", .items = {{"egg_4", Object::egg, &MyVar1::egg4_taken}}, .sets = {&MyVar1::obj5}});
  });

  castSlot(game, "farmyard-trough",
           {&MyVar1::buget_hit, &MyVar1::buget1_taken, &MyVar1::puchi_hit, &MyVar1::ani4_taken});
  game.clip.cast("farmyard-pump", castPump);
  // Follows `buget_hit`, which the pump sets with its first item, so the mug can fall before the
  // pump's chain is complete.
  game.clip.cast("farmyard-mug", [&game](Clip& mug) { castMug(game.my, mug); });

  castSlot(game, "farmyard-earth", {&MyVar1::shavel_hit, &MyVar1::bone_taken});
  game.clip.cast("farmyard-mound", [](Clip& mound) {
    mound.add<StagedLook>({.child = "tree", .stages = {&MyVar1::stick_hit}});
    mound.add<ItemSpot>({.object = Object::shavel,
                         .used = &MyVar1::shavel_hit,
                         .reveal = {.inputOff = 2, .inputOn = 24, .last = "a3"}});
    // `obj7` is set with the bone and not with the digging, so the close-up can still be opened
    // while the bone lies there.
    mound.add<ItemPickup>(
        {.frame = "a3", .items = {{"bone", Object::bone, &MyVar1::bone_taken}}, .sets = {&MyVar1::obj7}});
  });

  game.clip.cast("farmyard-smoke", [&game](Clip& smoke) { castSmoke(game.my, smoke); });
}

}  // namespace fivedoors::game1
