/*
 * Grows a slot's close-up in from the slot's origin and shrinks it back, with `my_.opens` set from
 * the start of opening until the shrinking ends.
 */
#include "games/game1/growing_close_up.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr Duration kGrowTime = 1ms;

}  // namespace

GrowingCloseUp::GrowingCloseUp(Clip& slot, const Plan& plan)
    : CloseUp(slot, plan), my_(slot.nearest<vorn1>().my) {
  // A game saved as the reward began resumes with the slot open, and has only the reward left to show.
  clip.onFrame(kOpen, [this, solved = plan.changed] {
    if (solved && game.holds(solved)) return reward();
    on_open();
  });
}

void GrowingCloseUp::on_open() {
  // While `opens` is still set, a repeated entry skips the growth and only gives input back and
  // arms the button.
  if (std::exchange(my_.opens, true)) return armCloseButton();

  Clip& picture = clip["mc"];
  picture.moveTo({0, 0});
  picture.setScale(0);
  picture.setAlpha(0);
  game.DisabledFunc();
  clip.tween(picture, {.to = picture.home(), .scale = 1, .alpha = 1, .time = kGrowTime},
             [this] { armCloseButton(); });
}

void GrowingCloseUp::armCloseButton() {
  game.EnabledFunc();
  if (Clip* cls = clip.find("mc.cls")) cls->on(Event::click, "on_close", [this] { on_close(); });
}

void GrowingCloseUp::on_close() {
  my_.TopCount = 0;
  game.playSound(game.plan.manners.backSound);
  clip.tween(clip["mc"], {.to = Point{0, 0}, .scale = 0, .alpha = 0, .time = kGrowTime}, [this] {
    // Cleared after the shrinking, so the next opening grows the picture again instead of taking
    // the early return.
    my_.opens = false;
    game.EnabledFunc();
    clip.nearest<ZoomChooser>().endFun();
  });
}

}  // namespace fivedoors::game1
