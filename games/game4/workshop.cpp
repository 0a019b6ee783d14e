// View f1: the property workshop, whose iron shutter bars the way to the stage.
#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

constexpr int kScrews = 6;
// Three things meet on this frame: the last screw sends the panel here, a later visit resumes here
// once the screwdriver has been used, and the turn puzzle is played here.
constexpr int kPiecesFrame = 3;
constexpr int kOpening = 4;

// The screws come out one after another, and the last one uncovers the pieces.
void castScrew(Clip& screw) {
  // The screws are told apart by name alone, so "d3" gives 3. A name without a number after its
  // first letter would make std::stoi throw.
  const int number = std::stoi(screw.name().substr(1));
  const auto named = [](int other) { return "d" + std::to_string(other); };
  // Each screw hides the one before it and starts the one after it. So d1 hides nothing and starts
  // d2, d3 hides d2 and starts d4, and d6 hides d5 and plays the panel from frame 3.
  ChainStep::Plan plan{.inputOff = 2, .trigger = 34};
  if (number > 1) plan.hides = named(number - 1);
  if (number < kScrews) {
    plan.starts = named(number + 1);
  } else {
    plan.parentPlays = kPiecesFrame;
  }
  screw.add<ChainStep>(plan);
}

void castScrewPanel(vorn4& game) {
  game.clip.cast("screw", castScrew);
  game.clip.cast<StagedLook>("screw-panel-look",
                             {.stages = {&MyVar4::screwdrive_hit, &MyVar4::rot, &MyVar4::knife2_taken}});
  game.clip.cast("screw-panel", [&game](Clip& panel) {
    // Only the first screw is started from here; the rest follow through castScrew. The reveal
    // gives no frames to play, because the last screw is what moves the panel on, while
    // `afterwards` takes a later visit past the screws.
    panel.add<ItemSpot>({.frame = 2,
                         .object = Object::screwdriver,
                         .used = &MyVar4::screwdrive_hit,
                         .reveal = {.afterwards = kPiecesFrame},
                         .also = {.then = [&panel] { panel["d1"].gotoAndPlay(2); }}});
    panel.onFrame(kPiecesFrame, [&game, &panel] {
      game.EnabledFunc();
      // A solved panel comes through this frame too, since `afterwards` goes by the screwdriver
      // alone. With rot set, it is sent on to its open state.
      if (game.my.rot) panel.gotoAndStop("a3");
    });
    // The puzzle's plan names no `solved` flag, so rot is recorded here, on the first frame of the
    // opening. Until the 300 ms pause is over, the puzzle still counts as unsolved.
    panel.onFrame(kOpening, [&game] { game.my.rot = true; });
    // `startAngles` has one entry for each of the 12 pieces, and each is a multiple of `step`: 270
    // is nine steps of 30 from 0. The opening is written out because lockOpens begins at frame 3,
    // which the pieces occupy here.
    panel.add<TurnPuzzle>(
        {.frame = kPiecesFrame,
         .stem = "a",
         .pieces = 12,
         .startAngles = {180, 90, 30, 120, 60, 30, 180, 120, 150, 90, 30, 270},
         .step = 30,
         .locksOnlyItself = true,
         .needs = &MyVar4::click4,
         .opening = {
             .delay = kPause, .lockedMeanwhile = true, .inputOff = kOpening, .inputOn = 16, .last = "a3"}});
    offers(panel, {"knife2", Object::knife, &MyVar4::knife2_taken});
  });
}

}  // namespace

void castWorkshop(vorn4& game) {
  game.clip.cast("workshop-scene", [](Clip& scene) {
    // The first two slots are done once solved, though each still has an object to give, because
    // opensInView leaves them standing open in the view. The third and fifth are done only when
    // their object has been taken.
    scene.add<SlotChooser>({.slots = {{.done = &MyVar4::circle_hit},
                                      {.done = &MyVar4::num73},
                                      {.done = &MyVar4::paper_taken},
                                      {.done = &MyVar4::spanner_hit},
                                      {.done = &MyVar4::knife2_taken}}});
    scene.add<ItemPickup>({.items = {{"icon_2", Object::token, &MyVar4::icon2_taken},
                                     {"knife1", Object::boxedObject, &MyVar4::knife1_taken}}});
  });

  game.clip.cast("token-sockets", [](Clip& machine) {
    opensInView(machine, &MyVar4::circle_hit);
    auto& sockets = machine.add<SlotSet>({.frame = 2,
                                          .sockets = {{"s1", Object::token, &MyVar4::circle1_hit},
                                                      {"s2", Object::token, &MyVar4::circle2_hit},
                                                      {"s3", Object::token, &MyVar4::circle3_hit}},
                                          .fillSound = "numtext",
                                          .allFilled = &MyVar4::circle_hit,
                                          .reward = lockOpens(4)});
    // Each token has a flag of its own, so a machine may be left partly filled. The tokens already
    // placed are therefore drawn in the view as well as on frame 2.
    machine.onFrame(CloseUp::kInView, [&sockets] { sockets.showSockets(); });
    offers(machine, {"key2", Object::letterBoxKey, &MyVar4::key2_taken});
  });

  game.clip.cast("five-dial-lock", [&game](Clip& chest) {
    opensInView(chest, &MyVar4::num73);
    // The lock lists two clue flags in `needs`, and the white paper is used up once the lock is
    // solved.
    chest.add<DialLock>({.frame = 2,
                         .targets = {8, 4, 9, 7, 6},
                         .needs = {&MyVar4::whiteclick, &MyVar4::clueknow},
                         .solved = &MyVar4::num73,
                         .opening = lockOpens(11),
                         .also = {.then = [&game] { game.fixedConsume(Object::whitePaper); }}});
    offers(chest, {"spanner", Object::spanner, &MyVar4::spanner_taken});
  });

  // The close-up ends in mid-reveal, so that the shutter is seen to go up.
  game.clip.cast("spanner-spot", [](Clip& gear) {
    // Frame 63 falls between 3 and 72, so input is still off when the close-up ends and the player
    // cannot interrupt the shutter.
    gear.add<CloseUp>({.changed = &MyVar4::spanner_hit, .after = "a3", .closesAt = 63});
    gear.add<ItemSpot>({.frame = 2,
                        .object = Object::spanner,
                        .used = &MyVar4::spanner_hit,
                        .reveal = {.inputOff = 3, .inputOn = 72, .last = "a3"}});
  });

  game.clip.cast<StagedLook>("paper-box-look", {.stages = {&MyVar4::key2_hit, &MyVar4::paper_taken}});
  game.clip.cast("paper-box", [](Clip& casket) {
    // Two different keys share a number: key2_hit is for the paperBoxKey used here, while
    // key2_taken belongs to the letterBoxKey that "token-sockets" offers.
    casket.add<ItemSpot>({.frame = 2,
                          .object = Object::paperBoxKey,
                          .used = &MyVar4::key2_hit,
                          .reveal = {.inputOff = 3, .inputOn = 8, .last = "a3"}});
    offers(casket, {"paper", Object::cluePaper, &MyVar4::paper_taken});
  });

  castScrewPanel(game);
}

}  // namespace fivedoors::game4
