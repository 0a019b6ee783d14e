#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// The bakehouse's `ladder`, which stands before the orchard gate. Once the player has the gate's lock it can
/// be dragged aside, onto `u1` or `u2`. What is dragged is its unseen grip `ll`: that springs back on every
/// frame until it gets there, which would make a picture flicker.
class Ladder : public Kind {
 public:
  explicit Ladder(Clip& view);

  /// Shows the ladder if it has been put up, and lets it be dragged if its time has come.
  void fffun();

 private:
  void grab();
  void follow();
  void letGo();
  void snap(bool& side, double x);

  MyVar1& my_;
};

}  // namespace fivedoors::game1
