// A clip's extent on the stage: boxes, overlaps, the target of a tap, and what it draws.
#include <ranges>

#include "stage/clip.h"
#include "stage/stage.h"

namespace fivedoors {
namespace {

// Only a device knows its glyphs, so a text's box is an estimate.
Rect boxOfText(const std::string& text, const TextStyle& style) {
  // At size 20, ten bytes of text give 0.55 * 20 * 10 = 110 units. The box then starts at 0, -110
  // or -55 for left, right or centre, and lies evenly about the origin in height.
  const double width = 0.55 * style.size * static_cast<double>(text.size());
  const double left = style.align == Align::left ? 0 : style.align == Align::right ? -width : -width / 2;
  return {left, -style.size / 2, width, style.size};
}

}  // namespace

// The clip's own matrix applies first, then those around it. Nothing is cached, so each call
// climbs to the root.
Matrix Clip::stageMatrix() const { return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix(); }

Point Clip::pointer() const { return fromStage(stage_.pointer()); }

bool Clip::showing() const { return alive_ && visible_ && (parent_ == nullptr || parent_->showing()); }

Rect Clip::boxUnder(const Matrix& toStage, bool withHitAreas) const {
  Rect box;
  switch (symbol_.kind) {
    case Symbol::Kind::picture:
      box = toStage(symbol_.picture.solid);
      break;
    case Symbol::Kind::area:
      box = toStage(symbol_.area);
      break;
    case Symbol::Kind::text:
      box = toStage(boxOfText(text_, symbol_.style));
      break;
    case Symbol::Kind::timeline:
      for (const auto& child : children_) {
        if (child->visible_) box = box.united(child->boxUnder(toStage * child->matrix(), withHitAreas));
      }
  }
  if (symbol_.window) box = box.intersection(toStage(*symbol_.window));
  // Hit areas are added after the window has cut the box, so they may reach beyond it. An empty
  // box is not grown by `reach`.
  if (withHitAreas && placement_ != nullptr) {
    if (placement_->hitArea) box = box.united(toStage(*placement_->hitArea));
    if (!box.empty()) box = box.atLeast(placement_->reach);
  }
  // With nothing to show, the box has no size but still lies at the clip's origin on the stage.
  return box.empty() ? Rect{toStage.tx, toStage.ty, 0, 0} : box;
}

bool Clip::ownShapeCovers(Point local) const {
  return symbol_.picture.covers(local) || symbol_.area.contains(local);
}

bool Clip::shapeCovers(Point local) const {
  return ownShapeCovers(local) || std::ranges::any_of(children_, [local](const auto& child) {
           return child->visible_ && child->shapeCovers(child->matrix().inverse()(local));
         });
}

bool Clip::touches(const Clip& other) const {
  const Rect shared = box().intersection(other.box());
  const Matrix toMine = stageMatrix().inverse();
  const Matrix toTheirs = other.stageMatrix().inverse();
  // Samples the middle of each stage unit in the shared box: from x 10 to 13 these are 10.5, 11.5
  // and 12.5. An overlap too thin to hold a sample does not count, and the cost grows with the
  // shared area.
  for (Point p{0, shared.y + 0.5}; p.y < shared.bottom(); ++p.y) {
    for (p.x = shared.x + 0.5; p.x < shared.right(); ++p.x) {
      if (shapeCovers(toMine(p)) && other.shapeCovers(toTheirs(p))) return true;
    }
  }
  return false;
}

Clip* Clip::targetAt(Point point, const Matrix& parentToStage) {
  if (!visible_ || through_) return nullptr;
  const Matrix toStage = parentToStage * matrix();
  // A flat matrix cannot be inverted, so this must come before the next line.
  if (toStage.flat()) return nullptr;
  const Point local = toStage.inverse()(point);
  if (symbol_.window && !symbol_.window->contains(local)) return nullptr;

  // Children are asked from front to back, and before the clip's own shape, since they are drawn
  // over it.
  for (const auto& child : children_ | std::views::reverse) {
    if (Clip* target = child->targetAt(point, toStage)) return target;
  }
  if (ownShapeCovers(local)) return this;
  if (placement_ == nullptr) return nullptr;
  if (placement_->hitArea && placement_->hitArea->contains(local)) return this;
  // The last resort, after every drawn shape in this clip. It compares `point`, not `local`,
  // because `reach` is a size on the stage.
  return placement_->reach > 0 && boxUnder(toStage, true).contains(point) ? this : nullptr;
}

void Clip::draw(Drawn around, Scene& scene) const {
  around.matrix = around.matrix * matrix();
  // `around` is a copy, so what is changed here reaches the children but not the siblings. Alphas
  // multiply: 0.5 within 0.5 gives 0.25.
  around.alpha *= std::clamp(pose_.alpha, 0.0, 1.0);
  if (!visible_ || around.alpha == 0 || iris_ <= 0 || around.matrix.flat()) return;
  if (symbol_.window) around.window = around.window.intersection(around.matrix(*symbol_.window));
  if (glow_) around.glow = glow_;
  if (iris_ < 1) {
    const Rect box = boxUnder(around.matrix, false);
    // The full radius is half the diagonal, which reaches the corners. For a box of 60 by 80 that
    // is 50, so an iris of 0.5 gives 25.
    around.iris = Circle{box.centre(), iris_ * std::hypot(box.width, box.height) / 2};
  }

  const auto add = [&](auto what, const Rect& box) {
    if (around.matrix(box).intersection(around.window).empty()) return;
    scene.push_back(around);
    scene.back().what = std::move(what);
  };
  if (symbol_.kind == Symbol::Kind::picture) {
    const Picture& picture = symbol_.picture;
    // A close-up hides the whole view, whose pictures then need be neither decoded nor drawn.
    const bool upright = around.matrix.b == 0 && around.matrix.c == 0;
    // Drawing goes from back to front, so all that is in the scene by now lies beneath. The
    // picture must be upright, because the box around a turned one includes corners that it leaves
    // bare.
    if (picture.opaque && upright && around.alpha == 1 && !around.iris &&
        around.matrix(picture.box).intersection(around.window).contains(kStageRect)) {
      scene.clear();
    }
    // The scene gets a pointer into the pack, as it does for a text's style, so the pack must
    // outlast it.
    add(&picture, picture.box);
  }
  if (!text_.empty()) add(Text{text_, &symbol_.style}, boxOfText(text_, symbol_.style));
  for (const Line& line : lines_) {
    scene.push_back(around);
    scene.back().what = line;
  }
  for (const auto& child : children_) child->draw(around, scene);
}

}  // namespace fivedoors
