#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// The bakehouse's `ladder`, which stands before the orchard gate. Once the player has the gate's lock it can
/// be dragged aside, onto `u1` or `u2`. What the rules drag is its unseen grip `ll`, which springs back on
/// every frame until it gets there; the picture follows the finger instead, and the up arrow stands at its
/// top.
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
  void stopDragging();
  /// Where the up arrow stands while the picture's top is at y.
  void placeArrow(double x, double top);

  MyVar1& my_;
  Point held_;  ///< The picture's offset from the finger.
};

}  // namespace fivedoors::game1
