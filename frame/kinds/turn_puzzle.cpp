/*
 * Turns the tapped piece by one step and, when the turn is over, checks all the pieces. Their
 * angles live in the pieces themselves, and arming the frame resets them only if there are
 * `startAngles`.
 */
#include "frame/kinds/turn_puzzle.h"

namespace fivedoors {
namespace {

constexpr Duration kTurnTime = 300ms;

}  // namespace

TurnPuzzle::TurnPuzzle(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, plan.also), plan_(plan) {}

void TurnPuzzle::arm() {
  for (int number = 1; number <= plan_.pieces; ++number) {
    if (!plan_.startAngles.empty()) piece(number).setRotation(plan_.startAngles.at(number - 1));
    listen(piece(number), Event::click, [=, this] {
      if (!piece(number).busy()) turn(number);
    });
  }
}

bool TurnPuzzle::atGoal() const {
  for (int number = 1; number <= plan_.pieces; ++number) {
    // Rounding forgives a small remainder: 0.3 degrees off counts as there, 0.6 does not.
    if (std::round(normalAngle(piece(number).rotation() - plan_.goal)) != 0) return false;
  }
  return true;
}

void TurnPuzzle::turn(int number) {
  Clip& locked = plan_.locksOnlyItself ? clip : game.clip;
  locked.setLocked(true);
  // A whole-degree target keeps fractions from adding up: 89.7 and a step of 90 make 180.
  piece(number).tween({.rotation = std::round(piece(number).rotation() + plan_.step), .time = kTurnTime});
  locked.after(kTurnTime, [&locked] { locked.setLocked(false); });
  game.later(clip, kTurnTime, [this] {
    if (atGoal() && game.holds(plan_.needs)) succeed();
  });
}

}  // namespace fivedoors
