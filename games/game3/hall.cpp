// The hall: a hare, the hook's chest, a brazier that burns the wall shrine free, and the king's throne.
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

// Burning ends the whole close-up: as the reveal reaches inputOff the brazier's hotspot is taken
// from its manager, and at inputOn the manager closes. Both frames are read from the same reveal,
// so a change to its range moves these steps too.
void castBrazier(vorn3& game) {
  castOpener(game, "fire-holder", &MyVar3::fire_hitted, &MyVar3::open2);
  game.clip.cast("fire-spot", [](Clip& brazier) {
    Reveal burning = restOf(brazier);
    burning.delay = 200ms;
    burning.lockedMeanwhile = true;
    brazier.add<ItemSpot>(
        {.target = "mc2", .object = Object::fire, .used = &MyVar3::fire_hitted, .reveal = burning});

    auto& manager = brazier.nearest<HotspotManager>();
    brazier.onFrame(burning.inputOff, [&] { manager.arrSpliceFun(manager.numberOf(brazier)); });
    brazier.onFrame(burning.inputOn, [&manager] { manager.endFun(); });
  });
}

// Frame 1 is the shrine behind its thicket, with nothing to tap.
void castWallShrine(vorn3& game) {
  // The holder follows open3, the clearing of the thicket, whereas the look follows cot1_hitted,
  // the use of the object.
  castHolder(game, "cot1-holder", &MyVar3::open3, {{"pt1", &MyVar3::cot2_taken}});
  game.clip.cast<StagedLook>("cot1-look", {.stages = {&MyVar3::cot1_hitted}});
  game.clip.cast("cot1-spot", [&my = game.my](Clip& shrine) {
    shrine.onFrame(1, [&] {
      // The order matters: when open2 is already set, the first line sets open3 and the second
      // jumps to "s1" within the same visit. Later visits jump on open3 alone.
      if (my.open2) my.open3 = true;
      if (my.open3) shrine.gotoAndStop("s1");
    });
    shrine.add<ItemSpot>({.frame = "s1",
                          .target = "mc2",
                          .object = Object::cot1,
                          .used = &MyVar3::cot1_hitted,
                          .reveal = restOf(shrine, 3)});
    offer(shrine, {{"pt1", Object::cot2, &MyVar3::cot2_taken}});
  });
}

// The throne takes two objects in turn. The king's reveal stops on "s1", the frame where the
// second spot waits for the yellow, so the second can't be used before the first. The holder is
// therefore given honeytube_hitted, the flag of the last step, while the look changes with the
// first. The map gained here is the one that the dot lock removes from the bar once it is solved.
void castThrone(vorn3& game) {
  castHolder(game, "king-holder", &MyVar3::honeytube_hitted, {{"pt1", &MyVar3::map_taken}});
  game.clip.cast<StagedLook>("king-look", {.stages = {&MyVar3::king_hitted}});
  game.clip.cast("king-spot", [](Clip& throne) {
    throne.add<ItemSpot>(
        {.target = "mc2", .object = Object::king, .used = &MyVar3::king_hitted, .reveal = {.last = "s1"}});
    throne.add<ItemSpot>({.frame = "s1",
                          .target = "mc3",
                          .object = Object::yellow,
                          .used = &MyVar3::honeytube_hitted,
                          .reveal = restOf(throne, 3)});
    offer(throne, {{"pt1", Object::map, &MyVar3::map_taken}});
  });
}

}  // namespace

void castHall(vorn3& game) {
  castView(game, "hall-holder", "manager4", 4);

  castHolder(game, "corret-holder", &MyVar3::corret_hitted, {{"pt1", &MyVar3::bottle_taken}});
  // The corret is what the causeway's elephant gives, and the bottle is used in the garden.
  castSpot(game, "corret-spot",
           {.needs = Object::corret,
            .used = &MyVar3::corret_hitted,
            .gives = {{"pt1", Object::bottle, &MyVar3::bottle_taken}}});

  // The boun won here is used at the falls, on boun-spot.
  castLock(game, "lock5",
           {.targets = {5, 3, 6, 4},
            .needs = &MyVar3::hock_hitted,
            .solved = &MyVar3::puzzlesolved5,
            .clues = {{5, 3}},
            .gives = Object::boun,
            .taken = &MyVar3::boun_taken});

  castBrazier(game);
  castWallShrine(game);
  castThrone(game);
}

}  // namespace fivedoors::game3
