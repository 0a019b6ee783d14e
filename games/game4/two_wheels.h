#pragma once

#include <array>

#include "frame/kinds/kind.h"

namespace fivedoors::game4 {

/// Seven tiles on two wheels of four places, which share one place.
struct WheelTiles {
  /// For wheels 1 and 2, which of their places, from 1, is the shared one.
  static constexpr std::array kShared{1, 3};

  /// Each wheel's tiles, clockwise from the place on its right.
  std::array<std::array<int, 4>, 2> wheels{{{1, 7, 2, 5}, {4, 6, 1, 3}}};

  /// After a quarter turn clockwise of wheel 1 or 2.
  WheelTiles turned(int wheel) const;
  bool solved() const;

  auto operator<=>(const WheelTiles&) const = default;
};

/// The wall safe. Its wheels `m1` and `m2` turn at a tap on their hubs `h1` and `h2`.
class TwoWheels : public Task {
 public:
  explicit TwoWheels(Clip& slot);

  const WheelTiles& tiles() const { return tiles_; }

 private:
  Clip& works() const { return clip["wheels"]; }
  Clip& tile(int wheel, int place) const { return works().child("m", wheel).child("a", place); }

  void arm() override;
  void turn(int wheel);
  void endTurn(int wheel);
  void showTiles();

  WheelTiles tiles_;
};

}  // namespace fivedoors::game4
