#include "frame/documents/vorn1.h"
#include "tools/players/player.h"

namespace fivedoors::game1 {

Steps steps(Player& p) {
  const Where yard{"f3"};
  const Where chest{"f3", 1};
  const Where kennel{"f3", 2};
  return {
      p.tapping(&MyVar1::ladder_taken, yard, "ladder"),
      p.tapping(&MyVar1::red_taken, yard, "red"),
      p.tapping(&MyVar1::ani2_taken, yard, "ani_2"),
      p.applying(&MyVar1::bone_hit, kennel, Object::bone, "w1"),
      p.tapping(&MyVar1::key2_taken, kennel, "key2"),
      p.dialling(&MyVar1::colordone, chest, {3, 4, 2, 1}),
      p.tapping(&MyVar1::wood_taken, yard, "wood"),
      p.tapping(&MyVar1::axe_taken, yard, "axe"),
  };
}

}  // namespace fivedoors::game1
