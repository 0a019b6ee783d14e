// The sanctuary: a monkey, a hoist, the moon's lock, a hook on a twig, the jade serpent and the great door.
#include "games/game3/dot_path_lock.h"
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

// List 5 is the one that castSanctuary gives to its view, so the two numbers must change together.
constexpr Hotspot kDoor{5, 1};

// The serpent takes two objects in turn. red1 plays the clip as far as s1, where the second spot
// waits for red2, and that plays from frame 14 to the end, where both finds are offered. The look
// follows the first object, the holder the second.
void castSerpent(vorn3& game) {
  castHolder(game, "ruby-holder", &MyVar3::star_hitted,
             {{"pt1", &MyVar3::king_taken}, {"pt2", &MyVar3::straw_taken}});
  game.clip.cast<StagedLook>("ruby-look", {.stages = {&MyVar3::green_hitted}});
  game.clip.cast("ruby-spot", [](Clip& serpent) {
    serpent.add<ItemSpot>({.target = "mc2",
                           .object = Object::red1,
                           .used = &MyVar3::green_hitted,
                           .reveal = {.inputOff = 2, .inputOn = 12, .last = "s1"}});
    serpent.add<ItemSpot>({.frame = "s1",
                           .target = "mc3",
                           .object = Object::red2,
                           .used = &MyVar3::star_hitted,
                           .reveal = restOf(serpent, 14)});
    offer(serpent,
          {{"pt1", Object::king, &MyVar3::king_taken}, {"pt2", Object::straw, &MyVar3::straw_taken}});
  });
}

// The lock and the door share only puzzlesolved6. Frame 16 of the lock closes its close-up, and
// once the door is in view it finds the flag set, sets open5 and plays.
void castDoor(vorn3& game) {
  game.clip.cast("dot-lock", [](Clip& lock) {
    lock.add<Cover>({.solved = &MyVar3::puzzlesolved6});
    lock.add<DotPathLock>();
    retireAt(lock, 16);
  });
  game.clip.cast("final-door", [&game](Clip& door) {
    // A game saved while the solved lock was still showing resumes with the ending, not with that close-up.
    if (game.my.puzzlesolved6) game.MarrSpliceFun(kDoor.list, kDoor.number);

    // Play starts on frame 3, so the ending's hold on input and the hiding of the arrows both
    // begin on the next frame, 4.
    addOpener(door, &MyVar3::puzzlesolved6, &MyVar3::open5);
    door.add<ExitDoor>({.ending = {.inputOff = 4, .last = "end"}});
    door.onFrame(4, [&game] { game.hideArrows(); });
  });
}

}  // namespace

void castSanctuary(vorn3& game) {
  castView(game, "sanctuary-holder", "manager5", 5);

  game.clip.cast<StagedLook>("apple-look", {.stages = {&MyVar3::apple_hitted}});
  castSpot(game, "apple-spot", {.needs = Object::apple, .used = &MyVar3::apple_hitted});

  // Using the hock sets hock_hitted, and frame 37 of the close-up closes it for good. The holder
  // then plays its own frames in the view and records that in open4.
  castOpener(game, "hock-holder", &MyVar3::hock_hitted, &MyVar3::open4);
  game.clip.cast("hock-spot", [](Clip& hoist) {
    accept(hoist, Object::hock, &MyVar3::hock_hitted);
    retireAt(hoist, 37);
  });

  // cot2_hitted is set on the landing, and the clue {1, 2} is withdrawn there too.
  castLock(game, "lock3",
           {.targets = {4, 2, 1, 3},
            .needs = &MyVar3::cot2_hitted,
            .solved = &MyVar3::puzzlesolved3,
            .clues = {{1, 2}},
            .gives = Object::net,
            .taken = &MyVar3::net_taken});

  // This spot gives the hock that hock-spot takes, so it has to be played first.
  game.clip.cast<StagedLook>("stick-look", {.stages = {&MyVar3::stick_hitted, &MyVar3::hock_taken}});
  castSpot(game, "stick-spot",
           {.needs = Object::stick,
            .used = &MyVar3::stick_hitted,
            .gives = {{"pt1", Object::hock, &MyVar3::hock_taken}}});

  castSerpent(game);
  castDoor(game);
}

}  // namespace fivedoors::game3
