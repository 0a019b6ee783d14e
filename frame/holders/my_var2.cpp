/*
 * Constructs the holder, adding one inherited field and a set of carried keys to those the members
 * enrol themselves.
 */
#include "frame/holders/my_var2.h"

namespace fivedoors::game2 {

MyVar2::MyVar2(Device& device) : StateHolder(device, "dusmor") {
  // `HitClip` is inherited, so `SAVED`, which would declare a new member, cannot enrol it.
  enrol("HitClip", &HitClip, false);
  carry({{"menu_clicked", false},
         {"cframe", 1},
         {"bgf", 1},
         {"DragClip", false},
         {"panelFrame", 1.0},
         {"NCount", 0},
         {"cnt", 0},
         {"ClueCount", 0},
         {"EntClip", false},
         {"ShotClip", false},
         {"InwArr", List{"", 1, 6}},
         {"Ntotal", 25},
         {"down_num", 0},
         {"INVCount", 100},
         {"seen_4", false},
         {"seen_5", false},
         {"total", 20}});
}

}  // namespace fivedoors::game2
