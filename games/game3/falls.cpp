// The waterfall: a beetle, the monkey's and the bee's locks, a bear, a tiger cub, an idol and a jar of honey.
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

// List 3 is the one that castFalls() gives to manager3, so the two numbers must change together.
constexpr Hotspot kBeeLock{3, 4};

// It has no cover, and closes as it opens: its staff is taken in the view.
void castBeeLock(vorn3& game) {
  castHolderOffering(game, "lock4-holder", &MyVar3::puzzlesolved4, Object::stick, &MyVar3::stick_taken);
  game.clip.cast("lock4", [&game](Clip& lock) {
    Reveal opening = restOf(lock);
    opening.delay = 200ms;
    // If the manager still exists, retire() withdraws the hotspot and also closes the close-up or
    // arms the view again. Without a manager there is no view to update, and only the game's list
    // is changed. The manager is held as a reference that can be tested, since it may be gone by
    // then.
    opening.missed = [&game, manager = ClipRef(lock.nearest<HotspotManager>().clip)] {
      if (manager) return manager->as<HotspotManager>()->retire(kBeeLock.number);
      game.MarrSpliceFun(kBeeLock.list, kBeeLock.number);
    };
    // All_bee comes from the garden's four bee sockets. Solving also withdraws hotspot 3 of list
    // 2, the garden's.
    lock.add<DialLock>({.targets = {1, 4, 1, 5},
                        .needs = &MyVar3::All_bee,
                        .solved = &MyVar3::puzzlesolved4,
                        .opening = opening,
                        .also = {.withdraws = {{2, 3}}}});
    retireAt(lock, 7);
  });
}

}  // namespace

void castFalls(vorn3& game) {
  castView(game, "falls-holder", "manager3", 3);

  // The stages stand in the order of play: the net has to be used before the vandu can be taken.
  game.clip.cast<StagedLook>("net-look", {.stages = {&MyVar3::net_hitted, &MyVar3::vandu_taken}});
  castSpot(game, "net-spot",
           {.needs = Object::net,
            .used = &MyVar3::net_hitted,
            .gives = {{"pt1", Object::vandu, &MyVar3::vandu_taken}}});

  castLock(game, "lock1",
           {.targets = {8, 9, 6, 4},
            .needs = &MyVar3::apple_hitted,
            .solved = &MyVar3::puzzlesolved1,
            .clues = {{5, 2}},
            .gives = Object::chesel,
            .taken = &MyVar3::chesel_taken});

  castBeeLock(game);

  game.clip.cast<StagedLook>("honey-look", {.stages = {&MyVar3::honey_hitted, &MyVar3::fish_taken}});
  // The honey comes from the garden's bottle spot.
  castSpot(game, "honey-spot",
           {.needs = Object::honey,
            .used = &MyVar3::honey_hitted,
            .gives = {{"pt1", Object::fish, &MyVar3::fish_taken}}});

  castHolder(game, "boun-holder", &MyVar3::boun_hitted, {{"pt1", &MyVar3::doler_taken}});
  // The boun is the prize of the hall's lock5. The doler won here goes to the garden's altar,
  // which gives the diamond for the spot below.
  castSpot(game, "boun-spot",
           {.needs = Object::boun,
            .used = &MyVar3::boun_hitted,
            .gives = {{"pt1", Object::doler, &MyVar3::doler_taken}}});

  // Two prizes lie here, so the holder lists both. The names and flags must be the same as in the
  // spot's own list, or the holder and the spot would disagree about what is left.
  castHolder(game, "diamond-holder", &MyVar3::diamond_hitted,
             {{"pt1", &MyVar3::red1_taken}, {"pt2", &MyVar3::red2_taken}});
  castSpot(
      game, "diamond-spot",
      {.needs = Object::diamond,
       .used = &MyVar3::diamond_hitted,
       .gives = {{"pt1", Object::red1, &MyVar3::red1_taken}, {"pt2", Object::red2, &MyVar3::red2_taken}}});

  game.clip.cast<StagedLook>("goldstraw-look",
                             {.stages = {&MyVar3::goldstraw_hitted, &MyVar3::yellow_taken}});
  // The object is setq, though its flag and clips are called goldstraw. The yellow that it yields
  // is used at the hall's throne.
  castSpot(game, "goldstraw-spot",
           {.needs = Object::setq,
            .used = &MyVar3::goldstraw_hitted,
            .gives = {{"pt1", Object::yellow, &MyVar3::yellow_taken}}});
}

}  // namespace fivedoors::game3
