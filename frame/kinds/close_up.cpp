/*
 * Keeps a slot's look in the view in step with the game's flags, and plays its reward on request.
 * The flags are read again whenever the frame handlers run, so nothing is cached.
 */
#include "frame/kinds/close_up.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors {

CloseUp::CloseUp(Clip& slot, Plan plan) : Kind(slot), plan_(std::move(plan)) {
  clip.onFrame(kInView, [this] {
    // Returning early is enough, since `after` has its own handler that hides what is taken.
    if (plan_.changed && game.holds(plan_.changed)) return clip.gotoAndStop(plan_.after);
    hideWhatIsTaken();
  });
  if (plan_.changed) clip.onFrame(plan_.after, [this] { hideWhatIsTaken(); });
  plan_.reward.script(clip, game);
  if (plan_.closesAt) clip.onFrame(plan_.closesAt, [this] { clip.nearest<ZoomChooser>().endFun1(); });
}

void CloseUp::reward() { plan_.reward.start(clip, game); }

void CloseUp::hideWhatIsTaken() {
  for (const Lying& lying : plan_.lying) {
    if (Clip* picture = clip.find(lying.name)) picture->setVisible(!game.holds(lying.taken));
  }
}

StagedLook::StagedLook(Clip& owner, const Plan& plan) : Kind(owner) {
  clip.onFrame(1, [this, plan] {
    int reached = 0;
    // The last stage that holds counts, even if an earlier one does not: with only the second of
    // three set, `reached` is 2 and frame 3 shows.
    for (int stage = 1; stage <= std::ssize(plan.stages); ++stage) {
      if (game.holds(plan.stages[stage - 1])) reached = stage;
    }
    (plan.child.empty() ? clip : clip[plan.child]).gotoAndStop(1 + reached);
  });
}

}  // namespace fivedoors
