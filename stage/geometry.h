#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fivedoors {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
  double length() const { return std::hypot(x, y); }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }

  Rect intersection(const Rect& other) const;
  Rect united(const Rect& other) const;
  /// Grown about its centre to at least `size` each way.
  Rect atLeast(double size) const;
};

inline constexpr Rect kStageRect{0, 0, 800, 480};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const Matrix&) const = default;
  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect operator()(const Rect& r) const;
  /// First `inner`, then this.
  Matrix operator*(const Matrix& inner) const;
  bool flat() const { return std::abs(a * d - b * c) < 1e-12; }
  /// Meaningless for a flat map.
  Matrix inverse() const;
};

/// How a clip stands in its parent.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< Degrees, clockwise.
  double alpha = 1;

  Matrix matrix(Point pivot) const;
};

constexpr double radians(double angle) { return angle * std::numbers::pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / std::numbers::pi; }

/// The same direction, above -180 and up to 180.
double normalAngle(double angle);

}  // namespace fivedoors
