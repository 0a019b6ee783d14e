#pragma once

#include "frame/documents/vorn3.h"
#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game3 {

/// A view's chooser. The zoom box `dc` of a close-up grows as it opens, and shrinks once it is used up.
class HotspotManager final : public HotspotChooser {
 public:
  HotspotManager(Clip& owner, int list);

  void arm() override;
  void usedUp() override { dFun22(); }
  /// Withdraws a hotspot, and closes its close-up at once if that is open.
  void retire(int hotspot);

 private:
  void open(int number) override;
  void close(bool rewind) override;
  void dFun22();

  MyVar3& my_;
  int list_;
  ClipRef dc_;
};

}  // namespace fivedoors::game3
