#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// The yard gate's winch. While its wheel `m1` is held, each move of the pointer is one step: on if the
/// pointer has turned clockwise about the place where it came down, and else back. The gauge `mm` counts
/// them.
class Crank : public Kind {
 public:
  static constexpr int kFitted = 2;

  explicit Crank(Clip& owner);

 private:
  void rotFun();
  void downFun();
  void moveFun();
  void upFun();
  void complete();

  MyVar1& my_;
};

}  // namespace fivedoors::game1
