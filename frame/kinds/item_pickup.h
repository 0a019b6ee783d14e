#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// The objects that lie on one frame of a clip. Each is hidden once taken. The game knows how a pickup
/// vanishes, and which objects stack: the pickup of a stack's unit, a `StackPickup`, is written like any
/// other.
class ItemPickup : public Kind {
 public:
  struct Item {
    std::string_view name;
    int object;
    Flag taken;
  };

  struct Plan {
    Frame frame = 1;
    std::vector<Item> items;
    std::vector<Flag> sets;  ///< With the last of the items.
    bool withdraws = false;  ///< The last of the items withdraws the close-up from its hotspot list.
    Action first;            ///< At each take: when its flags are set, before the object enters the bar.
    Action then;             ///< When the take has begun.
    Frame next;              ///< Shown once all are taken and gone.
  };

  ItemPickup(Clip& owner, Plan plan);

 private:
  void offer();
  void take(const Item& item, Event event);
  void vanished();
  bool allTaken() const;

  Plan plan_;
};

}  // namespace fivedoors
