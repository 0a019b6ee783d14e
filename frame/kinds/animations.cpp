/*
 * Scripts clips that something else sets playing. Everything is attached to frames in the
 * constructors, so the effects follow the playhead and no method has to be called later.
 */
#include "frame/kinds/animations.h"

namespace fivedoors {

BusyAnim::BusyAnim(Clip& owner, const Plan& plan) : Kind(owner) {
  Reveal{.inputOff = 2, .inputOn = plan.inputOn}.script(clip, game);
  if (plan.rewinds) clip.onFrame(plan.inputOn, [this] { clip.gotoAndStop(1); });
  if (plan.then) clip.onFrame(clip.frames(), plan.then);
}

ChainStep::ChainStep(Clip& owner, const Plan& plan) : Kind(owner) {
  Clip& parent = *clip.parent();
  Reveal{.inputOff = plan.inputOff, .inputOn = plan.inputOn}.script(clip, game);
  if (!plan.hides.empty()) clip.onFrame(2, [&parent, name = plan.hides] { parent[name].hide(); });
  // The plan is copied into the handler, which runs after the constructor has returned. If
  // `parentPlays` is set, `starts` is ignored.
  clip.onFrame(plan.trigger, [&parent, plan] {
    plan.parentPlays ? parent.gotoAndPlay(plan.parentPlays) : parent[plan.starts].gotoAndPlay(2);
  });
}

ExitDoor::ExitDoor(Clip& owner, const Plan& plan) : Kind(owner) {
  plan.ending.script(clip, game);
  clip.onFrame(plan.ending.last, [this, pause = plan.pause] {
    const auto leave = [this] { game.clip.gotoAndStop("finalpages"); };
    // Both calls run on the last frame itself, ahead of any pause.
    game.allremovedfuns();
    game.EnabledFunc();
    if (pause == Duration::zero()) return leave();
    clip.after(pause, leave);
  });
}

}  // namespace fivedoors
