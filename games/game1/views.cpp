/*
 * Builds the kinds of slot that the views have in common, each with a close-up that grows. The
 * view's slot and the clip inside its close-up meet only through flags: one sets them, the other
 * reads them.
 */
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages) {
  game.clip.cast(symbol, [stages = std::move(stages)](Clip& slot) {
    slot.add<GrowingCloseUp>();
    slot.add<StagedLook>({.child = "look", .stages = stages});
  });
}

void castClueSlot(vorn1& game, std::string_view symbol, Flag seen, std::vector<CloseUp::Lying> lying) {
  game.clip.cast(symbol, [seen, lying = std::move(lying)](Clip& slot) {
    slot.add<CluePeek>({.seen = seen});
    slot.add<GrowingCloseUp>({.lying = lying});
  });
}

void castRewardSlot(vorn1& game, std::string_view symbol, RewardSlot plan) {
  constexpr int kReward = CloseUp::kOpen + 1;

  // The closure owns the plan, while game is held by reference and must outlive the clips.
  game.clip.cast(symbol, [&game, plan = std::move(plan)](Clip& slot) {
    slot.add<GrowingCloseUp>({.changed = plan.solved,
                              .after = "a3",
                              .reward = {.inputOff = kReward, .inputOn = plan.inputOn, .last = "a3"},
                              .closesAt = plan.closesAt});
    slot.add<ItemPickup>({.frame = "a3", .items = plan.items});
    if (plan.swings) slot.onFrame(kReward, [&slot] { slot["swing"].gotoAndPlay(2); });
    // Gems are placed in the close-up, so the view's copies are brought up to date from the flags
    // whenever this frame is reached.
    slot.onFrame(CloseUp::kInView, [&game, &slot, sockets = plan.sockets] {
      for (const SlotSet::Socket& socket : sockets) slot[socket.name].setVisible(game.holds(socket.filled));
    });
  });
}

}  // namespace fivedoors::game1
