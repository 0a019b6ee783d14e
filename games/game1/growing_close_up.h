#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/close_up.h"

namespace fivedoors::game1 {

/// This game's form of a slot: its close-up `mc` grows in, and holds its own close button `cls`.
class GrowingCloseUp : public CloseUp {
 public:
  explicit GrowingCloseUp(Clip& slot, const Plan& plan = {});

 private:
  void on_open();
  void armCloseButton();
  void on_close();

  MyVar1& my_;
};

}  // namespace fivedoors::game1
