#pragma once

#include <array>

#include "frame/holders/my_var1.h"
#include "frame/kinds/kind.h"

namespace fivedoors::game1 {

/// One of the three holes from which the magnet draws a medallion. It gives the magnet back until all three
/// have been fished.
class MagnetSpot : public Kind {
 public:
  struct Hole {
    std::string_view view;
    Flag used;
    std::string_view round;
    int object;
    Flag roundTaken;
    std::string_view magnet;
    Flag magnetTaken;
  };
  static const std::array<Hole, 3> kHoles;

  /// `number` counts from 1.
  MagnetSpot(Clip& owner, int number);

  static bool allUsed(const StateHolder& facts);
};

}  // namespace fivedoors::game1
