/*
 * Switches a lock between its cover and its works, and swaps the back buttons if the works have
 * their own.
 */
#include "frame/kinds/cover.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors {

Cover::Cover(Clip& owner, const Plan& plan) : Kind(owner), plan_(plan) {
  clip.onFrame(1, [this] { showCover(); });
}

void Cover::showCover() {
  if (game.holds(plan_.solved)) return clip.gotoAndStop(plan_.after);
  clip[plan_.target].on(Event::click, "mc_fun1", [this] { showWorks(); });
}

void Cover::showWorks() {
  // Returning to frame 1 runs `showCover` again, which adds this handler anew.
  clip[plan_.target].off(Event::click, "mc_fun1");
  clip.gotoAndStop(2);
  if (!plan_.ownBackButton) return;
  clip.nearest<ZoomChooser>().showBackButton(false);
  clip["Down_btn"].on(Event::click, "Down_btn_fun", [this] {
    handBack();
    clip.gotoAndStop(1);
  });
}

void Cover::handBack() {
  // `Task::succeed` calls this for any cover, including those that never hid the holder's button.
  if (!plan_.ownBackButton) return;
  clip["Down_btn"].hide();
  clip.nearest<ZoomChooser>().showBackButton(true);
}

}  // namespace fivedoors
