#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// The orchard gate's bolt `mc`. While it is held, each move of the pointer down or up steps it one frame on
/// or back. It must reach its frame "end" in one drag.
class ExitLock : public Kind {
 public:
  static constexpr int kFitted = 2;

  explicit ExitLock(Clip& owner);

 private:
  void fun();
  void GetVerticalDirection();
  void on_ups();
  void checkfun();

  vorn1& document_;
  bool dows_ = false;  // A drag is under way.
  int curY_ = 0;
};

/// Gives the document's end clip `gg` its behaviour.
void castEnding(vorn1& game);
/// Plays it, unless it has begun.
void startEnding(vorn1& game);

}  // namespace fivedoors::game1
