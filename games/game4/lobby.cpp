// The main view: the lobby, where the game begins and the boarded stage door ends it.
#include "games/game4/maze_panel.h"
#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// The axe starts the ending: its use sets axeblade_hit and stops the play, the blows run from
// frame 3, and the door comes to rest on a3.
void castExitDoor(vorn4& game) {
  game.clip.cast("exit-door", [&game](Clip& door) {
    constexpr int kFirstBlow = 3;
    constexpr int kDoorIsOpen = 73;
    Clip& lobby = *door.parent();

    // The play is over with the tap. A game saved from then on resumes in the view, and ends from there.
    const auto endPlay = [&game] {
      game.clip.cancel(game.tInt);
      game.my.TopCount = 0;
      game.gameStatus = true;
    };

    // `bz` belongs to the lobby and not to the door, so the door has to show it in the view and
    // hide it in the close-up.
    door.onFrame(CloseUp::kInView, [&lobby] { lobby["bz"].show(); });
    door.onFrame(CloseUp::kOpen, [&lobby] { lobby["bz"].hide(); });
    // Shares axeblade_hit with the spot below, so a game resumed after the blow finds the door at
    // a3.
    door.add<CloseUp>({.changed = &MyVar4::axeblade_hit, .after = "a3"});
    door.add<ItemSpot>({.frame = CloseUp::kOpen,
                        .object = Object::axe,
                        .used = &MyVar4::axeblade_hit,
                        .reveal = {.from = kFirstBlow, .afterwards = "a3"},
                        .also = {.then = endPlay}});
    // From the first blow there is no way back to the view. `az` is a clip of the whole game, so
    // it must be shown again by the door as well.
    door.onFrame(kFirstBlow, [&game, &lobby] {
      lobby.nearest<ZoomChooser>().showBackButton(false);
      game.clip["az"].hide();
    });
    // `az` is back 70 frames after the first blow, 10 frames before input returns at 83.
    door.onFrame(kDoorIsOpen, [&game] { game.clip["az"].show(); });
    // Tied to a3 and not to the tap, so that it also happens in a resumed game, which has no tap.
    door.onFrame("a3", [&game] { game.hideArrows(); });
    door.add<ExitDoor>({.ending = {.inputOff = kFirstBlow, .inputOn = 83, .last = "a3"}, .pause = 2s});
  });
}

}  // namespace

void castLobby(vorn4& game) {
  // Where a close-up gives something, its slot is done with the pickup, as with letter_taken, and
  // not with the opening, key1_hit. The slot therefore stays usable while the object is still
  // inside.
  game.clip.cast("lobby-scene", [](Clip& scene) {
    // The playbill is the clue of the five-dial lock, and retires with it.
    scene.add<SlotChooser>({.slots = {{.done = &MyVar4::letter_taken},
                                      {.done = &MyVar4::icon1_taken},
                                      {.done = &MyVar4::crowbar_taken},
                                      {.done = &MyVar4::axeblade_hit},
                                      {.done = &MyVar4::num73}}});
    // These two lie in the scene itself and need no close-up. The wheel is what the winch below
    // takes.
    scene.add<ItemPickup>({.items = {{"icon_3", Object::token, &MyVar4::icon3_taken},
                                     {"wheel", Object::wheel, &MyVar4::wheel_taken}}});
  });

  // The stages stand in the order of play: the bucket is tapped before the nut can be taken.
  game.clip.cast<StagedLook>("bucket-look", {.stages = {&MyVar4::click1, &MyVar4::nut_taken}});
  game.clip.cast("nut-reveal", [](Clip& bucket) {
    bucket.add<TapReveal>(
        {.target = "cc", .opened = &MyVar4::click1, .reveal = {.inputOff = 2, .inputOn = 24, .last = "a3"}});
    offers(bucket, {"nut", Object::nut, &MyVar4::nut_taken});
  });

  game.clip.cast("wheel-spot", [](Clip& winch) {
    winch.add<ItemSpot>({.object = Object::wheel,
                         .used = &MyVar4::wheel_hit,
                         .reveal = {.inputOff = 2, .inputOn = 36, .last = "a3"}});
    offers(winch, {"key1", Object::firstKey, &MyVar4::key1_taken});
  });

  // The token in the tin is the same object as icon_3 in the scene, so the two are told apart only
  // by their flags, icon1_taken and icon3_taken.
  game.clip.cast<StagedLook>("token-box-look", {.stages = {&MyVar4::click3, &MyVar4::icon1_taken}});
  game.clip.cast("token-box", [](Clip& tin) {
    tin.add<TapReveal>({.frame = 2, .target = "cc", .opened = &MyVar4::click3, .reveal = {.last = "a3"}});
    offers(tin, {"icon_1", Object::token, &MyVar4::icon1_taken});
  });

  // Reading it sets clueknow, but that doesn't retire it: its slot waits for num73.
  game.clip.cast<CluePeek>("playbill", {.seen = &MyVar4::clueknow});

  game.clip.cast<StagedLook>("letter-box-look", {.stages = {&MyVar4::key1_hit, &MyVar4::letter_taken}});
  // The key's reveal starts on frame 3, right after the frame 2 where the spot waits, and input is
  // back at 10.
  game.clip.cast("letter-box", [](Clip& box) {
    box.add<ItemSpot>({.frame = 2,
                       .object = Object::letterBoxKey,
                       .used = &MyVar4::key1_hit,
                       .reveal = {.inputOff = 3, .inputOn = 10, .last = "a3"}});
    offers(box, {"letter", Object::letter, &MyVar4::letter_taken});
  });

  // Its last step sets crowbar_taken, which the chooser above waits for.
  castMazePanel(game);
  castExitDoor(game);
}

}  // namespace fivedoors::game4
