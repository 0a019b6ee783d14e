/*
 * Holds the set-up that the rooms share, so that a room's own code supplies just names, flags and
 * answers.
 */
#include "games/game2/rooms.h"

namespace fivedoors::game2 {

void castRoom(Clip& document, const std::string& name, Room room) {
  document.cast<ZoomHolder>(name + "-holder");
  document.cast(name + "-chooser", [room](Clip& chooser) { chooser.add<HotspotChooser>(room); });
}

void castScenery(Clip& document, const std::string& thing, const Scenery::Plan& changes) {
  document.cast(thing + "-slot", [changes](Clip& slot) { slot.add<Scenery>(changes); });
}

// The lock's own flag also serves the cover. Whatever frame or opening delay the caller gave is
// overwritten with 2 and kLockDelay.
void addCoveredLock(Clip& clip, DialLock::Plan lock) {
  clip.add<Cover>({.solved = lock.solved, .ownBackButton = true});
  lock.frame = 2;
  lock.opening.delay = kLockDelay;
  clip.add<DialLock>(lock);
}

void addPrizes(Clip& clip, std::vector<ItemPickup::Item> items) {
  clip.add<ItemPickup>({.frame = "end", .items = std::move(items), .withdraws = true});
}

}  // namespace fivedoors::game2
