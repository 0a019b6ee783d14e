/*
 * Steps the dials on each tap and then compares all of them with their targets. `Task` calls `arm`
 * when the puzzle is shown unsolved.
 */
#include "frame/kinds/dial_lock.h"

namespace fivedoors {

DialLock::DialLock(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, plan.also), plan_(plan) {}

void DialLock::arm() {
  const int count = static_cast<int>(plan_.targets.size());
  for (int number = 1; number <= count; ++number) {
    Clip& dial = clip.child("d", number);
    // Dials start on frame 1, so a target of 3 takes two taps and a target of 1 none.
    dial.gotoAndStop(1);
    if (plan_.button.empty()) listen(dial, Event::click, [=, this] { step(number, number); });
  }
  if (!plan_.button.empty()) listen(clip[plan_.button], Event::click, [=, this] { step(1, count); });
}

void DialLock::step(int first, int last) {
  if (!plan_.silent) game.playSound(game.plan.manners.dialSound);
  for (int number = first; number <= last; ++number) clip.child("d", number).nextFrame();

  for (int number = 1; const int target : plan_.targets) {
    if (clip.child("d", number++).frame() != target) return;
  }
  // This is checked only on a tap: a clue seen later does not open a lock whose dials already
  // match.
  if (game.holds(plan_.needs)) succeed();
}

}  // namespace fivedoors
