// The causeway has no close-ups: its elephant trades in the open.
#include "games/game3/views.h"

namespace fivedoors::game3 {

void castCauseway(vorn3& game) {
  game.clip.cast("veg-spot", [](Clip& elephant) {
    accept(elephant, Object::veg, &MyVar3::veg_hitted);
    elephant.add<ItemPickup>({.frame = "end", .items = {{"pt1", Object::corret, &MyVar3::corret_taken}}});
  });
}

}  // namespace fivedoors::game3
