/*
 * Constructs the holder and uses `carry` to keep keys in the record that have no member behind
 * them.
 */
#include "frame/holders/my_var1.h"

namespace fivedoors::game1 {

MyVar1::MyVar1(Device& device) : StateHolder(device, "pelqin") {
  carry({{"gbj3", false},
         {"hbj3", false},
         {"key1_taken", false},
         {"puzzleclue", false},
         {"puzzles", false},
         {"ClueCount", 0.0},
         {"IconCount3", 0.0},
         {"IconCount4", 0.0}});
}

}  // namespace fivedoors::game1
