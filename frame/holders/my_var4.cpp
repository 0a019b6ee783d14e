/*
 * Constructs the holder, enrols the inherited `HitClip` by hand and carries keys that the record
 * needs but no member backs.
 */
#include "frame/holders/my_var4.h"

namespace fivedoors::game4 {

MyVar4::MyVar4(Device& device) : StateHolder(device, "Mallowfrind") {
  enrol("HitClip", &HitClip, false);
  // `IconCount2` and `IconCount3` are only carried; the counters with members are `IconCount` and
  // `IconCount1`.
  carry({{"menu_clicked", false},
         {"cframe", 1},
         {"bgf", 1},
         {"DragClip", false},
         {"panelFrame", 1.0},
         {"click5", false},
         {"click10", false},
         {"click11", false},
         {"ClueCount", 0.0},
         {"IconCount2", 0.0},
         {"IconCount3", 0.0}});
}

}  // namespace fivedoors::game4
