#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// Frame 1 of a lock or board whose works are on frame 2: a tap on the cover shows them.
class Cover : public Kind {
 public:
  struct Plan {
    std::string_view target = "mc";
    Condition solved;
    Frame after = "end";  ///< Shown in place of the cover once solved.
    /// Frame 2 has a `Down_btn` of its own, which leads back to the cover, in place of the holder's.
    bool ownBackButton = false;
  };

  Cover(Clip& owner, const Plan& plan);

  /// The holder's back button takes over again.
  void handBack();

 private:
  void showCover();
  void showWorks();

  Plan plan_;
};

}  // namespace fivedoors
