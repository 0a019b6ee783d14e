#include "games/game1/views.h"

namespace fivedoors::game1 {

void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages) {
  game.clip.cast(symbol, [stages = std::move(stages)](Clip& slot) {
    slot.add<GrowingCloseUp>();
    slot.add<StagedLook>({.child = "look", .stages = stages});
  });
}

void addRewardSlot(Clip& slot, Flag solved, Frame closesAt, std::vector<ItemPickup::Item> items) {
  slot.add<GrowingCloseUp>({.changed = solved,
                            .after = "a3",
                            .reward = {.inputOff = 3, .inputOn = 9, .last = "a3"},
                            .closesAt = closesAt});
  slot.add<ItemPickup>({.frame = "a3", .items = std::move(items)});
}

void swingOpenWithReward(Clip& slot) {
  slot.onFrame(CloseUp::kOpen + 1, [&slot] { slot["swing"].gotoAndPlay(2); });
}

}  // namespace fivedoors::game1
