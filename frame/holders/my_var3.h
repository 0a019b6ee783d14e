#pragma once

#include "frame/state_holder.h"

namespace fivedoors::game3 {

struct Object {
  enum Id : int {
    apple = 1,
    chesel,  ///< A chisel.
    nife,    ///< A knife.
    veg,
    corret,  ///< A carrot.
    bottle,
    honey,
    fish,
    cot1,  ///< A carved tablet.
    match,
    fire,
    cot2,  ///< A carved tablet.
    net,
    vandu,  ///< A beetle.
    bee,
    stick,
    hock,  ///< A hook.
    map,
    boun,   ///< A bone.
    doler,  ///< A medallion.
    diamond,
    red1,
    red2,
    king,
    straw,
    bees,    ///< A bee box.
    setq,    ///< A straw dipped in gold.
    yellow,  ///< A tube of honey.
  };
};

/// The facts of The Overgrown Temple.
struct MyVar3 : StateHolder {
  explicit MyVar3(Device& device);

  SAVED(int, down_num, 0);  ///< 1 once the open close-up has grown in.
  SAVED(int, beeCount, 0);

  // The close-ups that each chooser still offers.
  SAVED(List, MArr1, "", 1, 2, 3, 4);
  SAVED(List, MArr2, "", 1, 2, 3, 4, 5, 6);
  SAVED(List, MArr3, "", 1, 2, 3, 4, 5, 6, 7, 8);
  SAVED(List, MArr4, "", 1, 2, 3, 4, 5, 6);
  SAVED(List, MArr5, "", 1, 2, 3, 4, 5, 6, 7);

  SAVED_FLAGS(takenFlags, apple_taken, chesel_taken, nife_taken, veg_taken, corret_taken, bottle_taken,
              honey_taken, fish_taken, cot1_taken, cot2_taken, match_taken, fire_taken, net_taken,
              vandu_taken, stick_taken, hock_taken, map_taken, setq_taken, boun_taken, doler_taken,
              diamond_taken, red1_taken, red2_taken, king_taken, straw_taken, bees_taken, yellow_taken,
              bee1_taken, bee2_taken, bee3_taken, bee4_taken);
  SAVED_FLAGS(usedFlags, bee1_hitted, bee2_hitted, bee3_hitted, bee4_hitted, apple_hitted, chesel1_hitted,
              chesel2_hitted, chesel3_hitted, nife_hitted, veg_hitted, corret_hitted, bottle_hitted,
              honey_hitted, fish_hitted, fire_hitted, cot1_hitted, cot2_hitted, net_hitted, vandu_hitted,
              stick_hitted, hock_hitted, boun_hitted, doler_hitted, diamond_hitted, green_hitted, star_hitted,
              straw_hitted, goldstraw_hitted, king_hitted, honeytube_hitted);
  SAVED_FLAGS(puzzleFlags, puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5,
              puzzlesolved6, puzzlesolved7, open1, open2, open3, open4, open5, seen_1, All_bee);
};

}  // namespace fivedoors::game3
