/*
 * Turns a click on a target, or the showing of a frame, into a set flag; the two tasks do it
 * through `succeed`.
 */
#include "frame/kinds/spots.h"

namespace fivedoors {

ItemSpot::ItemSpot(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.used, plan.reveal, plan.also), plan_(plan) {}

void ItemSpot::arm() {
  listen(clip[plan_.target], Event::click, [this] { use(); });
}

void ItemSpot::use() {
  if (!game.pannals.selected(plan_.object) || !game.holds(plan_.needs)) return;
  game.playSound(game.plan.manners.useSound);
  // This comes before `succeed` because using the object up turns input on, and the reveal may
  // turn it off.
  plan_.keepsObject ? game.panMdFun() : game.coomonremo();
  succeed();
}

TapReveal::TapReveal(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.opened, plan.reveal, plan.also), target_(plan.target) {}

void TapReveal::arm() {
  listen(clip[target_], Event::click, [this] { succeed(); });
}

CluePeek::CluePeek(Clip& owner, const Plan& plan) : Kind(owner) {
  // The flag is copied because `plan` is only a reference, which the handler may outlive.
  clip.onFrame(plan.frame, [this, seen = plan.seen] { game.set(seen); });
}

}  // namespace fivedoors
