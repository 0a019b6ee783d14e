/*
 * Offers the untaken objects on a frame and runs each take in two steps. Flags and list changes
 * happen at the tap; the move to `next` and the chooser's `usedUp` wait until the pickup has
 * vanished.
 */
#include "frame/kinds/item_pickup.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors {

ItemPickup::ItemPickup(Clip& owner, Plan plan) : Kind(owner), plan_(std::move(plan)) {
  clip.onFrame(plan_.frame, [this] { offer(); });
}

bool ItemPickup::allTaken() const {
  return std::ranges::all_of(plan_.items, [this](const Item& item) { return game.holds(item.taken); });
}

void ItemPickup::offer() {
  clip.stop();
  for (const Item& item : plan_.items) {
    if (game.holds(item.taken)) {
      clip[item.name].hide();
      continue;
    }
    const Event event = game.stackOf(item.object) != nullptr ? Event::press : game.plan.manners.pickup;
    // `item` is captured by reference and points into `plan_`, which must therefore keep its items
    // unchanged.
    clip[item.name].on(event, "take", [=, this, &item] { take(item, event); });
  }
  // Covers a frame shown again after everything was taken, when no pickup is left to trigger
  // `vanished`.
  if (plan_.next && allTaken()) clip.gotoAndStop(plan_.next);
}

void ItemPickup::take(const Item& item, Event event) {
  Clip& pickup = clip[item.name];
  pickup.off(event, "take");
  // Set first, so that `allTaken` already counts this item.
  game.set(item.taken);
  if (allTaken()) {
    for (const Flag flag : plan_.sets) game.set(flag);
    if (plan_.withdraws) {
      auto& chooser = clip.nearest<HotspotChooser>();
      chooser.arrSpliceFun(chooser.numberOf(clip));
    }
  }
  if (plan_.first) plan_.first();
  game.pickUp(pickup, item.object, [this] { vanished(); });
  if (plan_.then) plan_.then();
}

void ItemPickup::vanished() {
  if (!allTaken()) return;
  if (plan_.next) clip.gotoAndStop(plan_.next);
  if (plan_.withdraws) clip.nearest<HotspotChooser>().usedUp();
}

}  // namespace fivedoors
