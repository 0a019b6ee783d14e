#pragma once

#include "frame/state_holder.h"

namespace fivedoors::game2 {

struct Object {
  enum Id : int {
    toy = 1,
    toyAns,  ///< The piece that comes out of the toy.
    blackcoin,
    stick,
    button,
    plate,
    hammer,
    cup,
    water,
    vandu,  ///< A beetle.
    spray,
    cutter,
    ook,  ///< A hook.
    rum,
    board,
    piece,
    oldhammer,
    rad,    ///< A rod.
    icon1,  ///< An emblem.
    icon2,  ///< An emblem.
  };
};

/// The facts of The Captain's House.
struct MyVar2 : StateHolder {
  explicit MyVar2(Device& device);

  SAVED(std::string, ZoomCount);   ///< The label of the view shown.
  SAVED(std::vector<int>, array);  ///< The held objects, newest first.

  // The close-ups that each chooser still offers.
  SAVED(List, MArr1, "", 1, 2, 3, 4, 5);
  SAVED(List, MArr2, "", 1, 2, 3, 4, 5, 6);
  SAVED(List, MArr3, "", 1, 2, 3, 4, 5);
  SAVED(List, MArr4, "", 1, 2, 3, 4, 5);
  SAVED(List, MArr5, "", 1, 2, 3, 4, 5);
  SAVED(List, MArr6, "", 1, 2, 3);

  SAVED_FLAGS(takenFlags, toy_taken, toyAns_taken, blackcoin_taken, stick_taken, button_taken, plate_taken,
              hammer_taken, cup_taken, water_taken, vandu_taken, spray_taken, cutter_taken, ook_taken,
              rum_taken, board_taken, piece_taken, oldhammer_taken, rad_taken, icon1_taken, icon2_taken);
  SAVED_FLAGS(usedFlags, toy_hitted, blackcoin_hitted, stick_hitted, button_hitted, hammer_hitted, cup_hitted,
              water_hitted, spray_hitted, cutter_hitted, ook_hitted, rum_hitted, board_hitted, piece_hitted,
              oldhammer_hitted, rod_hitted, icon1_hitted, icon2_hitted, vandu_hitted);
  SAVED_FLAGS(puzzleFlags, open1, puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5,
              puzzlesolved6, puzzlesolved7, puzzlesolved8, puzzlesolved9, puzzlesolved10, puzzlesolved11,
              puzzlesolved12, puzzlesolved13, puzzlesolved14, seen_1, seen_2, seen_3, seen_6);
};

}  // namespace fivedoors::game2
