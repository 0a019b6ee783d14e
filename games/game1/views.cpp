#include "games/game1/views.h"

namespace fivedoors::game1 {

void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages) {
  game.clip.cast(symbol, [&game, stages = std::move(stages)](Clip& slot) {
    slot.add<GrowingCloseUp>();
    slot.onFrame(CloseUp::kInView, [&game, &slot, stages] {
      for (int frame = 2; const Flag stage : stages) {
        if (game.holds(stage)) slot["look"].gotoAndStop(frame);
        ++frame;
      }
    });
  });
}

void addRewardSlot(Clip& slot, Flag solved, Frame closesAt, std::vector<ItemPickup::Item> items) {
  slot.add<GrowingCloseUp>({.changed = solved,
                            .after = "a3",
                            .reward = {.inputOff = 3, .inputOn = 9, .last = "a3"},
                            .closesAt = closesAt});
  slot.add<ItemPickup>({.frame = "a3", .items = std::move(items)});
}

}  // namespace fivedoors::game1
