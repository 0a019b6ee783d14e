// The garden: an apple, a dripping comb, four cells for bees, a bound cabbage and the lotus altar.
#include "games/game3/views.h"

namespace fivedoors::game3 {

// The number 2 is this view's hotspot list, which other views use to name a hotspot here: the bee
// lock at the falls withdraws {2, 3}.
void castGarden(vorn3& game) {
  castView(game, "garden-holder", "manager2", 2);

  // Nothing has to be used on the bough, so the holder has no flag to wait for and knows only
  // whether the apple still lies there.
  game.clip.cast<CloseUp>("apple-holder", {.lying = {{"pt1", &MyVar3::apple_taken}}});
  game.clip.cast("apple-pickup", [](Clip& bough) {
    offer(bough, {{"pt1", Object::apple, &MyVar3::apple_taken}});
  });

  game.clip.cast<StagedLook>("bottle-look", {.stages = {&MyVar3::bottle_hitted, &MyVar3::bees_taken}});
  // The honey has a look of its own because the bottle's look follows only bottle_hitted and
  // bees_taken.
  game.clip.cast<StagedLook>("comb-honey", {.stages = {&MyVar3::honey_taken}});
  castSpot(
      game, "bottle-spot",
      {.needs = Object::bottle,
       .used = &MyVar3::bottle_hitted,
       .gives = {{"pt1", Object::honey, &MyVar3::honey_taken}, {"pt2", Object::bees, &MyVar3::bees_taken}}});

  game.clip.cast<StagedLook>("sockets-look", {.stages = {&MyVar3::bee1_hitted, &MyVar3::bee2_hitted,
                                                         &MyVar3::bee3_hitted, &MyVar3::bee4_hitted}});
  game.clip.cast("bee-sockets", [](Clip& panel) {
    // The four sockets take the same object, so each needs its own flag to tell which are filled.
    // All_bee stands for the full set, and the bee lock at the falls depends on it.
    panel.add<SlotSet>({.target = "mc1",
                        .sockets = {{"s1", Object::bee, &MyVar3::bee1_hitted},
                                    {"s2", Object::bee, &MyVar3::bee2_hitted},
                                    {"s3", Object::bee, &MyVar3::bee3_hitted},
                                    {"s4", Object::bee, &MyVar3::bee4_hitted}},
                        .fill = {.inputOff = 2, .inputOn = 14, .last = "end"},
                        .allFilled = &MyVar3::All_bee,
                        .reward = restOf(panel)});
  });

  castHolder(game, "nife-holder", &MyVar3::nife_hitted, {{"pt1", &MyVar3::veg_taken}});
  // The veg goes to the causeway's elephant for the corret, which buys the bottle in the hall,
  // which is used on the comb above.
  castSpot(game, "nife-spot",
           {.needs = Object::nife,
            .used = &MyVar3::nife_hitted,
            .gives = {{"pt1", Object::veg, &MyVar3::veg_taken}}});

  game.clip.cast<StagedLook>("doler-look", {.stages = {&MyVar3::doler_hitted, &MyVar3::diamond_taken}});
  // The doler comes from the falls, and the diamond goes back there.
  castSpot(game, "doler-spot",
           {.needs = Object::doler,
            .used = &MyVar3::doler_hitted,
            .gives = {{"pt1", Object::diamond, &MyVar3::diamond_taken}}});
}

}  // namespace fivedoors::game3
