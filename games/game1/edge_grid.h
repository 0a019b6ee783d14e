#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// Five by five squares whose edges `m1` to `m60` bear four rabbits. A tap turns a square, and its edges with
/// it.
class EdgeGrid : public Task {
 public:
  explicit EdgeGrid(Clip& owner);

 private:
  void arm() override;
  void turn(int square);
  void endFun(int square);
  Clip& edge(int number) const { return clip.child("m", number); }
};

}  // namespace fivedoors::game1
