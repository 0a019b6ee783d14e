/*
 * Computes with upright boxes and affine maps: a pose becomes a matrix, matrices are chained or
 * inverted, and a box carried through one comes out as a new upright box.
 */
#include "stage/geometry.h"

namespace fivedoors {

// Boxes that lie apart give a negative size, which `empty` reports: spans 0 to 10 and 15 to 20
// give a width of -5.
Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect Rect::united(const Rect& other) const {
  // An empty box must not count, or a default one would stretch the result to (0, 0).
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::atLeast(double size) const {
  const double wide = std::max(width, size);
  const double high = std::max(height, size);
  return {centre().x - wide / 2, centre().y - high / 2, wide, high};
}

Rect Matrix::operator()(const Rect& r) const {
  const Point middle = (*this)(r.centre());
  // The absolute values keep a turned or mirrored box positive: 10 by 4, turned by 90 degrees,
  // becomes 4 by 10.
  const double wide = std::abs(a) * r.width + std::abs(c) * r.height;
  const double high = std::abs(b) * r.width + std::abs(d) * r.height;
  return {middle.x - wide / 2, middle.y - high / 2, wide, high};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {.a = a * inner.a + c * inner.b,
          .b = b * inner.a + d * inner.b,
          .c = a * inner.c + c * inner.d,
          .d = b * inner.c + d * inner.d,
          .tx = origin.x,
          .ty = origin.y};
}

Matrix Matrix::inverse() const {
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Pose::matrix(Point pivot) const {
  const double cos = rotation == 0 ? 1 : std::cos(radians(rotation));
  const double sin = rotation == 0 ? 0 : std::sin(radians(rotation));
  // The pivot goes to the origin first, so it lands on (x, y) whatever the scale and rotation.
  return Matrix{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y} *
         Matrix{.tx = -pivot.x, .ty = -pivot.y};
}

double normalAngle(double angle) {
  // The remainder lies from -180 to 180: 270 gives -90, and 540 gives -180, which becomes 180.
  const double folded = std::remainder(angle, 360.0);
  return folded == -180 ? 180 : folded;
}

}  // namespace fivedoors
