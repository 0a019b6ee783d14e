/*
 * Performs three drags as plain press, move and release calls on the player's driver. Each starts
 * from a point where the named clip answers, and throws Stuck if there is none.
 */
#include "tools/players/game1/drags.h"

#include <cmath>
#include <numbers>

namespace fivedoors::game1 {
namespace {

Point grip(const Player& p, std::string_view name) {
  const std::optional<Point> point = p.pointOf(name);
  if (!point) throw Stuck(std::string(name) + " cannot be gripped");
  return *point;
}

}  // namespace

void windCrank(Player& p, int moves) {
  constexpr double kRadius = 100;
  const double turn = std::copysign(std::numbers::pi / 18, moves);
  const Point hub = grip(p, "mc.m1");
  Point finger = hub;
  p.driver.press(hub);
  for (int move = 1; move <= std::abs(moves); ++move) {
    // Computed from the hub each time, so rounding errors do not add up. Move 9 is at 90 degrees:
    // 100 straight below the hub.
    finger =
        hub + Point{std::round(kRadius * std::cos(move * turn)), std::round(kRadius * std::sin(move * turn))};
    p.driver.move(finger);
  }
  p.driver.release(finger);
}

void dragLadder(Player& p, double distance) {
  const Point from = grip(p, "ll");
  const Point to = from + Point{distance, 0};
  p.driver.press(from);
  p.driver.move(to);
  p.driver.wait(100ms);
  p.driver.release(to);
}

void drawBolt(Player& p, int moves) {
  constexpr double kStride = 6;
  // Starts 78 above the grip (6 * 26 / 2), so a full draw ends 78 below it.
  Point finger = grip(p, "mc.mc") - Point{0, kStride * kFullBolt / 2};
  p.driver.press(finger);
  for (int move = 0; move < moves; ++move) {
    finger.y += kStride;
    p.driver.move(finger);
  }
  p.driver.release(finger);
}

}  // namespace fivedoors::game1
