// The document's views and the arrows between them.
#include "frame/room_game.h"

namespace fivedoors {

// Null on a frame outside the views. enterView, routeOf and showArrows use the result unchecked,
// so they may run only while the clip stands on a view.
const ViewFrame* RoomGame::view() const {
  const int index = clip.frame() - kFirstView;
  return index >= 0 && index < std::ssize(plan.views) ? &plan.views[index] : nullptr;
}

void RoomGame::enterView() {
  if (plan.viewLabel) plan.viewLabel.in(facts) = view()->label;
  // With three slots, 0 to 3 stay as they are and 4 becomes 0, so no close-up is reopened that
  // this view lacks.
  if (facts.TopCount < 0 || facts.TopCount > view()->slots) facts.TopCount = 0;
  // A chooser that reopens a close-up comes after this, and hides the arrows again.
  facts.HitClip = false;
  showArrows();
  facts.lastFrame = clip.frame();
  // Written directly, as saveFun still does nothing when the first view is entered.
  facts.so().write("lastFrame", facts.lastFrame);

  if (!once) coomonfunscalls();
  launcher.ListenerFun();
}

// The set-up of the first view of a play-through, be that a fresh start or a resume.
void RoomGame::coomonfunscalls() {
  EnabledFunc();
  // From here on saveFun writes, and later views skip this set-up.
  once = true;
  if (!bg_mut) BgonFun();
  for (const ArrowButton& button : plan.arrows.buttons) {
    clip[button.name].on(button.event, "tapArrow", [this, &button] { tapArrow(button); });
  }
  if (plan.hasTimerText) clip["tmt.timer_txt"].setText(min.value_or("") + ':' + sec.value_or(""));
  inventrys();
  pannals.clearName();
  pannals.layOut();
  same_obj_funs();
}

const ArrowRoute* RoomGame::routeOf(Arrow arrow) const {
  const auto route = std::ranges::find(view()->routes, arrow, &ArrowRoute::arrow);
  return route != view()->routes.end() ? &*route : nullptr;
}

// Gates are tested at the moment of the call, so whatever opens one must call this again, as the
// bakehouse ladder does.
void RoomGame::showArrows() {
  for (const ArrowButton& button : plan.arrows.buttons) {
    const ArrowRoute* route = routeOf(button.arrow);
    clip[button.name].setVisible(route != nullptr && holds(route->gate));
  }
}

void RoomGame::hideArrows() {
  for (const ArrowButton& button : plan.arrows.buttons) clip[button.name].hide();
}

void RoomGame::tapArrow(const ArrowButton& button) {
  playSound(plan.arrows.sound);
  if (button.clearsSelection) panMdFun();
  const ArrowRoute* route = routeOf(button.arrow);
  if (route == nullptr || !mayLeave(button.arrow)) return;

  // The route is the one found at the tap, and is not looked up again after the delay.
  const auto go = [this, route] {
    EnabledFunc();
    facts.TopCount = 0;
    clip.gotoAndStop(route->target);
  };
  if (plan.arrows.delay == Duration::zero()) return go();
  DisabledFunc();
  later(clip, plan.arrows.delay, go);
}

// Lists count from 1, so list 2 is index 1, and at() throws for a number out of range. A hotspot
// that is not in the list changes nothing.
void RoomGame::MarrSpliceFun(int list, int hotspot) {
  std::erase(plan.hotspots.at(list - 1).list.in(facts), List::value_type(hotspot));
}

}  // namespace fivedoors
