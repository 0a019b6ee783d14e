/*
 * Maps the share of time passed to the share of the way covered, with one formula for each curve;
 * `eased` picks it and pins the end to exactly 1.
 */
#include "stage/ease.h"

#include <cmath>
#include <numbers>

namespace fivedoors {
namespace {

double backOut(double t) {
  constexpr double kOvershoot = 1.70158;
  const double left = t - 1;
  // Starts at 0, passes 1 at about t = 0.37, peaks near 1.1 at t = 0.58 and sinks back to 1.
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
double bounceOut(double t) {
  const auto hop = [x = t * 2.75](double top, double height) { return (x - top) * (x - top) + 1 - height; };
  if (t < 1 / 2.75) return hop(0, 1);
  if (t < 2 / 2.75) return hop(1.5, 1.0 / 4);
  if (t < 2.5 / 2.75) return hop(2.25, 1.0 / 16);
  return hop(2.625, 1.0 / 64);
}

}  // namespace

double eased(Ease ease, double t) {
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::quadIn:
      return t * t;
    case Ease::quadOut:
      return t * (2 - t);
    case Ease::quadInOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::strongOut:
      return 1 - std::pow(1 - t, 5);
    case Ease::sineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::backOut:
      return backOut(t);
    case Ease::bounceOut:
      return bounceOut(t);
    // Stays at 0 until the check at the top returns 1, so the whole move is one jump.
    case Ease::hold:
      break;
  }
  return 0;
}

}  // namespace fivedoors
