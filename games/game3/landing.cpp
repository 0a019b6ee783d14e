// The landing: a chameleon that keeps four bees in hiding, the moon stele, the chisel's chest and a
// crocodile.
#include "games/game3/views.h"

namespace fivedoors::game3 {

void castLanding(vorn3& game) {
  castView(game, "landing-holder", "manager1", 1);

  // The flags of the four bees stand both here and in the spot below. Each pickup sets its flag,
  // and the scene reads the same one for the bee that lies there, so the two lists must agree.
  castHolder(game, "bee-holder", &MyVar3::vandu_hitted,
             {{"pt1", &MyVar3::bee1_taken},
              {"pt2", &MyVar3::bee2_taken},
              {"pt3", &MyVar3::bee3_taken},
              {"pt4", &MyVar3::bee4_taken}});
  castSpot(game, "bee-spot",
           {.needs = Object::vandu,
            .used = &MyVar3::vandu_hitted,
            .gives = {{"pt1", Object::bee, &MyVar3::bee1_taken},
                      {"pt2", Object::bee, &MyVar3::bee2_taken},
                      {"pt3", Object::bee, &MyVar3::bee3_taken},
                      {"pt4", Object::bee, &MyVar3::bee4_taken}}});

  castHolder(game, "cot2-holder", &MyVar3::cot2_hitted);
  // Gives nothing, so no pickup withdraws it. The sanctuary's lock3 needs cot2_hitted and
  // withdraws {1, 2}, hotspot 2 of this view's list 1.
  castSpot(game, "cot2-spot", {.needs = Object::cot2, .used = &MyVar3::cot2_hitted});

  // The clues lie in other views: {5, 4} is hotspot 4 of list 5, the sanctuary's.
  castLock(game, "lock2",
           {.targets = {3, 5, 7},
            .needs = {&MyVar3::chesel1_hitted, &MyVar3::chesel2_hitted, &MyVar3::chesel3_hitted},
            .solved = &MyVar3::puzzlesolved2,
            .clues = {{3, 2}, {4, 1}, {5, 4}},
            .gives = Object::nife,
            .taken = &MyVar3::nife_taken});

  // The stages stand in the order in which play sets them.
  game.clip.cast<StagedLook>("fish-look", {.stages = {&MyVar3::fish_hitted, &MyVar3::cot1_taken}});
  castSpot(game, "fish-spot",
           {.needs = Object::fish,
            .used = &MyVar3::fish_hitted,
            .gives = {{"pt1", Object::cot1, &MyVar3::cot1_taken}}});
}

}  // namespace fivedoors::game3
