/*
 * Plays the gestures that need more than a tap, sending the driver a press, then moves or waits,
 * then a release. Their points come from where the clips stand when the gesture is made, and a
 * clip that gives no point throws Stuck before the finger goes down.
 */
#include "tools/players/game1/moves.h"

#include <cmath>
#include <numbers>

namespace fivedoors::game1 {
namespace {

Point grip(const Player& p, std::string_view name) {
  const std::optional<Point> point = p.pointOf(name);
  if (!point) throw Stuck(std::string(name) + " cannot be gripped");
  return *point;
}

/// Holds a button until the marker has come that far along its direction, or the goal has ended the run.
void steerTo(Player& p, const Clip& marker, Point target) {
  constexpr Duration kGlance = 33ms;
  constexpr int kMostGlances = 300;
  const Point way = target - marker.position();
  // The larger offset picks the axis and its sign picks the button: a target 40 right and 5 up is
  // level, so button 2 is held.
  const bool level = std::abs(way.x) > std::abs(way.y);
  const Clip& button = marker.parent()->child("m", level ? (way.x > 0 ? 2 : 4) : (way.y > 0 ? 3 : 1));
  const auto ahead = [&] {
    // The product turns negative on an overshoot, so the marker need not land exactly: way.x 40
    // and left.x -3 give -120, and the hold ends.
    const Point left = target - marker.position();
    return (level ? left.x * way.x : left.y * way.y) > 0;
  };

  const std::optional<Point> point = tapPoint(button);
  if (!point) throw Stuck("the maze's buttons do not answer");
  p.driver.press(*point);
  for (int glances = 0; button.isButton() && ahead(); ++glances) {
    if (glances == kMostGlances) throw Stuck("the marker does not get there");
    p.driver.wait(kGlance);
  }
  p.driver.release(*point);
}

}  // namespace

void windCrank(Player& p, int moves) {
  constexpr double kRadius = 100;
  const double turn = std::copysign(std::numbers::pi / 18, moves);
  const Point hub = grip(p, "mc.m1");
  Point finger = hub;
  p.driver.press(hub);
  for (int move = 1; move <= std::abs(moves); ++move) {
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
  // Starts 54 above the grip, half of 18 strides of 6, so a full draw ends 54 below it.
  Point finger = grip(p, "mc.mc") - Point{0, kStride * kFullBolt / 2};
  p.driver.press(finger);
  for (int move = 0; move < moves; ++move) {
    finger.y += kStride;
    p.driver.move(finger);
  }
  p.driver.release(finger);
}

void steerThrough(Player& p, const std::vector<std::string_view>& clips) {
  for (const std::string_view name : clips) steerTo(p, p.clip("ss"), p.clip(name).position());
}

}  // namespace fivedoors::game1
