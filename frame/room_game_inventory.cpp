// Taking, selecting, examining and using up objects.
#include "frame/room_game.h"

namespace fivedoors {
namespace {

constexpr Point kBesideTheStage{1000, 0};

}  // namespace

// Taking.

const StackCounter* RoomGame::stackOf(int object) const {
  const auto stack = std::ranges::find(plan.stacks, object, &StackCounter::object);
  return stack != plan.stacks.end() ? &*stack : nullptr;
}

bool RoomGame::count(int object) {
  const StackCounter* stack = stackOf(object);
  // The first unit makes the count 1 and asks for an icon; the second makes it 2 and does not. An
  // object that does not stack asks for one each time, and nothing is counted.
  return stack == nullptr || ++stack->counter.in(facts) == 1;
}

void RoomGame::receive(int object, bool isNew) { isNew ? subtakeInv(object) : subtakeInv1(object); }

void RoomGame::subtakeInv(int object) {
  playSound("object");
  DisabledFunc();
  std::erase(onTheirWay, object);
  // Erasing first keeps the object from being listed twice: taking 7 with {4, 7, 2} held gives {7,
  // 4, 2}.
  std::erase(array, object);
  array.insert(array.begin(), object);
  same_obj_funs();
  animateTake(object);
}

// The icon is in the bar already, so nothing is animated and input comes back at once.
void RoomGame::subtakeInv1(int /*object*/) {
  playSound("object");
  panMdFun();
  same_obj_funs();
  EnabledFunc();
}

void RoomGame::prepareSpin(int object, const Glow& blow) {
  panMdFun();
  pannals.layOut();
  // The new object stands first in the held list, so page 0 is the one to show.
  pannals.slideTo(0, 300ms);
  pannals.icon(object).setGlow(blow);
  pannals.icon(object).setScale(0);
}

void RoomGame::spinIn(int object, Duration time, Action done) {
  Clip& icon = pannals.icon(object);
  icon.tween({.scale = 1, .rotation = 360, .time = time}, [&icon, done = std::move(done)] {
    // A full turn looks like none, and from 0 the next spin to 360 turns again instead of standing
    // still.
    icon.setRotation(0);
    icon.setGlow(std::nullopt);
    done();
  });
}

void RoomGame::funloop() {
  EnabledFunc();
  pannals.layOut();
  pannals.clearSlots();
}

void RoomGame::same_obj_funs() {
  for (const StackCounter& stack : plan.stacks) {
    pannals.icon(stack.object)["gtxt"].setText(std::to_string(stack.counter.in(facts)));
  }
}

// Selecting and paging.

void RoomGame::inventrys() {
  for (int object = 1; object <= plan.bar.total; ++object) {
    pannals.icon(object).on(Event::press, "pannalscontentclicks",
                            [=, this] { pannalscontentclicks(object); });
  }
  const BarPlan::Paging& paging = plan.bar.paging;
  clip["pannals"][paging.forward].on(Event::press, "turnPage", [this] { turnPage(1); });
  clip["pannals"][paging.back].on(paging.backEvent, "turnPage", [this] { turnPage(-1); });
}

void RoomGame::pannalscontentclicks(int object) {
  playSound(plan.bar.sound);
  ans = object;
  pannals.icon(object).setAlpha(1);
  if (plan.bar.toggles && pannals.selected(object)) {
    panMdFun();
  } else {
    pannals.select(object);
  }
  same_obj_funs();

  const auto page = std::ranges::find(plan.panel.pages, object, &ExaminePage::object);
  if (page == plan.panel.pages.end()) return;
  // While another object's page is open, it stays. The object's own page is opened afresh by a
  // further tap, unless icons toggle.
  if (!pageShows() || (clip["panel"].frame() == page->frame && !plan.bar.toggles)) openPage(*page);
}

void RoomGame::panMdFun() {
  pannals.prev();
  pannals.clearName();
}

void RoomGame::turnPage(int by) {
  const BarPlan::Paging& paging = plan.bar.paging;
  const int page = pannals.page() + by;
  // Pages count from 0. With 3 of them, forward from 2 gives 3 and back from 0 gives -1; both are
  // refused before anything is deselected.
  if (page < 0 || page >= paging.pages) return;
  if (paging.deselects) panMdFun();
  DisabledFunc();
  pannals.slideTo(page, paging.time, Ease::quadOut, [this] { EnabledFunc(); });
}

// Examining.

void RoomGame::openPage(const ExaminePage& page) {
  if (plan.panel.deselectsIcon) pannals.icon(page.object).gotoAndStop(1);
  Clip& panel = clip["panel"];
  panel.moveTo({0, 0});
  panel.gotoAndStop(page.frame);
  panel["btn"].on(plan.panel.slides ? Event::press : Event::click, "btncloserfuns",
                  [this] { btncloserfuns(); });
}

void RoomGame::btncloserfuns() {
  panMdFun();
  shutPanel();
}

void RoomGame::shutPanel() {
  if (plan.panel.slides) clip["panel"].moveTo(kBesideTheStage);
  // Frame 1 is what `pageShows` takes for a closed panel.
  clip["panel"].gotoAndStop(1);
}

// Using up.

void RoomGame::coomonremo() {
  playSound(plan.bar.sound);
  // This removes the icon tapped last, so callers first check that their object is the selected
  // one.
  pannals.remove(ans, plan.bar.park);
  panMdFun();
  funloop();
}

void RoomGame::fixedConsume(int object) {
  pannals.remove(object, plan.bar.park);
  // Only the name is blanked here; `spend` has already deselected by the time it calls this.
  pannals.clearName();
  funloop();
}

void RoomGame::spend(int object, int units) {
  // The object must be one that stacks. `left` is the stored count itself: 3 less 2 leaves 1 and
  // the icon stays, 3 less 3 leaves 0 and the icon goes.
  int& left = stackOf(object)->counter.in(facts);
  left -= units;
  panMdFun();
  same_obj_funs();
  if (left <= 0) fixedConsume(object);
}

}  // namespace fivedoors
