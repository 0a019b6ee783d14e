#pragma once

#include <array>

#include "frame/kinds/kind.h"

namespace fivedoors::game2 {

/// Six stones `m1` to `m6` round a disc `rot`. The button `d1` turns the disc, and the stone `d2` at its hub
/// changes places with any stone that one of its three contacts touches.
class ExitDisc : public Task {
 public:
  static constexpr int kSeats = 6;
  static constexpr std::array<int, kSeats> kGoal{4, 3, 2, 1, 5, 6};
  static constexpr int kSpare = 7;

  struct Plan {
    Frame frame;
    Flag solved;
    Reveal opening;
  };

  ExitDisc(Clip& owner, const Plan& plan);

  /// The contact that touches the seat as the disc stands now, or null.
  Clip* contactAt(int seat) const;

 private:
  Clip& stone(int seat) const { return clip.child("m", seat); }
  Clip& hub() const { return clip["rot.d2"]; }

  void arm() override;
  /// A tap on the disc's button or on its hub.
  void d_fun(int part);
  /// A tap on a stone.
  void m_fun(int seat);
  void turn();
  void select(int seat, bool hubToo);
  /// Starts a swap, if the selection allows one.
  void movFun();
  /// The end of a swap's travel.
  void fEnd1();
  /// The test of the goal.
  void finalFun();

  int seat_ = 0;  // The one selected.
  bool hubSelected_ = false;
};

}  // namespace fivedoors::game2
