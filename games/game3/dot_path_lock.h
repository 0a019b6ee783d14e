#pragma once

#include <array>

#include "frame/kinds/kind.h"

namespace fivedoors::game3 {

/// The rules of the great door's lock: sixteen dots in two colours, each joined once and in its colour's
/// order.
class DotPaths {
 public:
  static constexpr int kDots = 16;
  enum Group { red, green };
  static constexpr std::array<std::array<int, 8>, 2> kOrders{
      {{1, 2, 3, 4, 8, 5, 6, 7}, {9, 10, 11, 13, 12, 14, 15, 16}}};

  static Group groupOf(int dot) { return dot <= kDots / 2 ? red : green; }

  bool joined(int dot) const;
  void join(int dot) { hits_[groupOf(dot)].push_back(dot); }
  bool solved() const;

 private:
  std::array<std::vector<int>, 2> hits_;
};

/// Frame 2 of that lock. A drag from a dot `d1` to `d16` joins the free dots of its colour that it passes
/// over.
class DotPathLock final : public Task {
 public:
  explicit DotPathLock(Clip& owner);

 private:
  void arm() override;
  void startDrag(int dot);
  void followPointer();
  void endDrag();
  void join(int dot);

  DotPaths paths_;
  DotPaths::Group group_ = DotPaths::red;  // Of the drag.
  Point lineStart_;
  std::vector<ClipRef> layers_;  // One for each line, and an empty one on top.
};

}  // namespace fivedoors::game3
