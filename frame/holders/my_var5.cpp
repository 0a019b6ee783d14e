/*
 * Constructs the holder, enrolling the inherited `HitClip` and carrying keys without members, so
 * that resetting, saving and loading cover them too.
 */
#include "frame/holders/my_var5.h"

namespace fivedoors::game5 {

MyVar5::MyVar5(Device& device) : StateHolder(device, "gavuske") {
  enrol("HitClip", &HitClip, false);
  carry({{"menu_clicked", false},
         {"cframe", 1},
         {"bgf", 1},
         {"DragClip", false},
         {"panelFrame", 1.0},
         {"opens", false},
         {"ClueCount", 0.0},
         {"IconCount4", 0.0},
         {"IconCount5", 0.0}});
}

}  // namespace fivedoors::game5
