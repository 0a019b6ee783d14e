// The cliff, view "f4". The way out, in its second slot, has a file of its own.
#include "games/game5/choose_puzzle.h"
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

void cliff(Clip& view) {
  // The ending itself leads to the final page. This is for a game that was saved while it played.
  const auto endIfWon = [&game = view.nearest<vorn5>()] {
    // The stones' flag is set when the last one goes in, before the ending is played. A game saved
    // in between comes back to this view with its door already solved, so it is sent on from here.
    if (game.my.all_stones_hitted && game.my.TopCount == 0) game.clip.gotoAndStop("finalpages");
  };
  // A slot with several flags waits for all its objects, not just for its puzzle. The fourth also
  // waits for frog_used, because its mural gives the clue to the shrine's code and may be wanted
  // until that is solved.
  view.add<SlotChooser>(
      {.slots = {{.done = {&MyVar5::greenstone_taken1, &MyVar5::greenstone_taken2, &MyVar5::woodbot_taken}},
                 {.done = &MyVar5::all_stones_hitted},
                 {.done = {&MyVar5::glassbot_taken, &MyVar5::mush1_taken}},
                 {.done = {&MyVar5::pinkstone_taken2, &MyVar5::crowbar_taken, &MyVar5::frog_used}}},
       .armed = endIfWon});
}

// Six cells round a seventh, through which every move passes.
void animalSort(Clip& wheel) {
  // The values are frame numbers of a cell's clip. ChoosePuzzle compares a tapped cell's frame
  // with `empty`, so `none` has to be the frame that shows no animal.
  enum Face { owl = 1, fish, snail, fox, turtle, none };
  wheel.add<Cover>({.target = "w1", .solved = &MyVar5::animals_used, .after = "s1"});
  // Cells 5 and 7 start empty. The snail on cell 1 cannot go straight to 5, since 7 is its only
  // neighbour: it moves to 7 and then to 5, which leaves 1 free for another. Start and goal must
  // hold the same five animals and two gaps, as moves only shift them about.
  wheel.add<ChoosePuzzle>({.frame = 2,
                           .rules = {.start = {snail, turtle, owl, fox, none, fish, none},
                                     .neighbours = {{7}, {7}, {7}, {7}, {7}, {7}, {1, 2, 3, 4, 5, 6}},
                                     .empty = none,
                                     .goal = {fox, fish, snail, turtle, none, owl, none}},
                           .glow = {.alpha = 0.5, .blur = 10, .strength = 3, .inner = true},
                           .time = 300ms,
                           .gapTime = 300ms,
                           .needs = &MyVar5::animals_seen,
                           .solved = &MyVar5::animals_used,
                           .opening = Reveal::over(3, 20)});
  // The same three flags stand in the first slot of the cliff and in "altar-slot" below. An object
  // added here has to be added in both, or the view would lose track of it.
  wheel.add<ItemPickup>({.frame = "s1",
                         .items = {{"sk", Object::woodBottle, &MyVar5::woodbot_taken},
                                   {"pt", Object::greenStone, &MyVar5::greenstone_taken1},
                                   {"pt1", Object::greenStone, &MyVar5::greenstone_taken2}}});
}

// The crank hoists a chest, a tap brings it near, and the key opens it.
void windlassSpot(Clip& windlass) {
  windlass.add<ItemSpot>(
      {.object = Object::woodContent, .used = &MyVar5::woodbot_hitted1, .reveal = Reveal::over(2, 24)});
  // With the key already used, a later visit goes straight on to "s2", where the next spot takes
  // over. Otherwise the chest hangs here until it is tapped.
  windlass.onFrame("s1", [&windlass] {
    const auto goNear = [&windlass] { windlass.gotoAndStop("s2"); };
    if (windlass.nearest<vorn5>().my.key_hitted) return goNear();
    windlass["cc"].on(Event::click, "near", goNear);
  });
  windlass.add<ItemSpot>({.frame = "s2",
                          .target = "w2",
                          .object = Object::key,
                          .used = &MyVar5::key_hitted,
                          .reveal = Reveal::over(26, 37)});
  windlass.add<ItemPickup>({.frame = "s4",
                            .items = {{"sk", Object::glassBottle, &MyVar5::glassbot_taken},
                                      {"sk1", Object::mushroom1, &MyVar5::mush1_taken}}});
}

}  // namespace

void castCliff(vorn5& game) {
  game.clip.cast("cliff", cliff);

  game.clip.cast("oil-spot", [&game](Clip& cage) {
    // Pouring the oil depends on paper_seen, and once it is done paper2 has served its purpose and
    // is used up.
    cage.add<ItemSpot>({.object = Object::oilContent,
                        .needs = &MyVar5::paper_seen,
                        .used = &MyVar5::oil_hitted1,
                        .reveal = Reveal::over(2, 31),
                        .also = {.then = [&game] { game.fixedConsume(Object::paper2); }}});
    cage.add<ItemPickup>({.frame = "s1", .items = {{"sk", Object::flower, &MyVar5::flower_taken}}});
  });

  castSlot(game, "altar-slot", &MyVar5::animals_used,
           {{"sk", &MyVar5::woodbot_taken},
            {"pt", &MyVar5::greenstone_taken1},
            {"pt1", &MyVar5::greenstone_taken2}});
  game.clip.cast("animal-sort", animalSort);

  game.clip.cast("windlass-slot", [](Clip& slot) {
    // "slack" and "hoisted" hang on one flag in opposite senses: when woodbot_hitted1 is set, the
    // first goes and the second comes. The other two entries are objects, which go when they are
    // taken.
    slot.add<CloseUp>({.changed = &MyVar5::key_hitted,
                       .lying = {{"slack", &MyVar5::woodbot_hitted1},
                                 {"sk", &MyVar5::glassbot_taken},
                                 {"sk1", &MyVar5::mush1_taken}}});
    showOnceSet(slot, CloseUp::kInView, "hoisted", &MyVar5::woodbot_hitted1);
  });
  game.clip.cast("windlass-spot", windlassSpot);

  game.clip.cast<CloseUp>("mural-slot",
                          {.lying = {{"sk", &MyVar5::crowbar_taken}, {"pt", &MyVar5::pinkstone_taken2}}});
  game.clip.cast("mural-pickups", [](Clip& ledge) {
    // Frame 1 records frog_seen, which the dial lock of the frog shrine lists in `needs`. So the
    // shrine at the crossing depends on a visit to this ledge.
    ledge.add<CluePeek>({.frame = 1, .seen = &MyVar5::frog_seen});
    ledge.add<ItemPickup>({.items = {{"sk", Object::crowbar, &MyVar5::crowbar_taken},
                                     {"pt", Object::pinkStone, &MyVar5::pinkstone_taken2}}});
  });
}

}  // namespace fivedoors::game5
