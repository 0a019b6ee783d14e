/*
 * Moves and marks the icons of an inventory strip from a held list that it shares by reference.
 * Objects count from 1 and slots from 0, and an object's slot is its index in that list. Removing
 * an object therefore shifts the slots of those after it, while their icons stay put until layOut
 * runs.
 */
#include "frame/bar.h"

namespace fivedoors {

bool Bar::holds(int object) const { return std::ranges::count(held_, object) > 0; }

void Bar::select(int object) {
  prev();
  icon(object).gotoAndStop(kSelected);
  if (holds(object))
    anchor(static_cast<int>(std::ranges::find(held_, object) - held_.begin())).gotoAndStop(kSelected);
  // With first = 2, object 3 shows frame 4.
  if (plan_.names) document_["ntxt"].gotoAndStop(plan_.names->first + object - 1);
}

void Bar::prev() {
  for (int object = 1; object <= plan_.total; ++object) icon(object).gotoAndStop(kPlain);
  clearSlots();
}

void Bar::clearSlots() {
  for (int slot = 0; slot < plan_.total; ++slot) anchor(slot).gotoAndStop(kPlain);
}

void Bar::clearName() {
  if (plan_.names) document_["ntxt"].gotoAndStop(plan_.names->blank);
}

void Bar::layOut() {
  for (int slot = 0; slot < std::ssize(held_); ++slot) icon(held_[slot]).moveTo(anchor(slot).position());
}

void Bar::remove(int object, Park park) {
  std::erase(held_, object);
  icon(object).gotoAndStop(kPlain);
  // A park without a y keeps the icon at its present height.
  icon(object).moveTo({park.x, park.y.value_or(icon(object).y())});
}

int Bar::page() const {
  const double offset = plan_.paging.vertical ? content().y() : content().x();
  // Content at -642 with a step of 321 is page 2; rounding absorbs small offsets.
  return static_cast<int>(std::lround(-offset / plan_.paging.step));
}

void Bar::slideTo(int page, Duration time, Ease ease, Action done) {
  Tween slide{.time = time, .ease = ease};
  (plan_.paging.vertical ? slide.y : slide.x) = -page * plan_.paging.step;
  content().tween(slide, std::move(done));
}

}  // namespace fivedoors
