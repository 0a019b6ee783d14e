#pragma once

#include "frame/kinds/kinds.h"
#include "games/game3/hotspot_manager.h"

// The forms that the shared kinds take in the temple. Each `cast` function takes the name of a clip of the
// art.
namespace fivedoors::game3 {

using Items = std::vector<ItemPickup::Item>;

/// The rest of the clip from that frame on. Input is off until the frame before its last.
Reveal restOf(const Clip& clip, int from = 2);

/// Lets the clip's last frame offer the items. The close-up is used up with the last of them.
void offer(Clip& clip, Items items);

/// The clip's target `mc2` takes the object, and the rest of the clip plays.
void accept(Clip& clip, Object::Id object, Flag used);

/// On that frame the clip's close-up closes, for good.
void retireAt(Clip& clip, int frame);

void castView(vorn3& game, std::string_view holder, std::string_view manager, int list);

struct Spot {
  Object::Id needs;
  Flag used;
  Items gives;  ///< A spot that gives nothing shows a clue, and stays until that clue's lock is open.
};
void castSpot(vorn3& game, std::string_view name, const Spot& spot);

/// A scene holder whose view shows its frame 3 once `changed` is set.
void castHolder(vorn3& game, std::string_view name, Flag changed, std::vector<CloseUp::Lying> lying = {});

/// The same, where the object `pt1` is taken in the view.
void castHolderOffering(vorn3& game, std::string_view name, Flag changed, Object::Id object, Flag taken);

/// A scene holder that plays its frames from 3 on in the view, once, when its close-up has set `cause`.
void addOpener(Clip& holder, Flag cause, Flag opened);
void castOpener(vorn3& game, std::string_view name, Flag cause, Flag opened);

struct CoveredLock {
  std::vector<int> targets;
  Condition needs;
  Flag solved;
  std::vector<Hotspot> clues;  ///< Withdrawn when it opens.
  Object::Id gives;
  Flag taken;
};
/// The lock, and its scene holder "<name>-holder".
void castLock(vorn3& game, const std::string& name, const CoveredLock& lock);

}  // namespace fivedoors::game3
