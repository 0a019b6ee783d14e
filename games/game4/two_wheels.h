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

/// The wall safe, whose wheels turn at a tap on their hubs `h1` and `h2`. Each wheel has two images of its
/// tiles: `m1` or `m2` goes round with it, and `round1` or `round2` rests, with `a1` to `a4` on its places.
class TwoWheels : public Task {
 public:
  explicit TwoWheels(Clip& slot);

  const WheelTiles& tiles() const { return tiles_; }

 private:
  Clip& works() const { return clip["wheels"]; }
  Clip& turning(int wheel) const { return works().child("m", wheel); }
  Clip& resting(int wheel) const { return works().child("round", wheel); }
  /// The tile of the turning image that lies on the place's marker.
  Clip& carriedTo(int wheel, int place) const;

  void arm() override;
  void turn(int wheel);
  void endTurn(int wheel);
  void numberTiles();

  WheelTiles tiles_;
};

}  // namespace fivedoors::game4
