/*
 * Fills sockets one tap at a time and succeeds once all their flags are set. `fill` sets a flag
 * before the animation starts, and `checks` follows at the fill's `inputOn` frame, or at once if
 * there is none. If the frame is left in between, the next `arm` makes the check instead.
 */
#include "frame/kinds/slot_set.h"

namespace fivedoors {

SlotSet::SlotSet(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.allFilled, plan.reward, plan.also), plan_(plan) {}

void SlotSet::showSockets() {
  for (const Socket& socket : plan_.sockets) {
    const bool filled = game.holds(socket.filled);
    if (!plan_.fill.last) clip[socket.name].setVisible(filled);
    if (filled) plan_.fill.skip(clip[socket.name]);
  }
}

void SlotSet::arm() {
  showSockets();
  game.playSound(plan_.armSound);
  listen(clip[plan_.target], Event::click, [this] { fill(); });
  // The game may have been saved while the last socket was filling.
  checks();
}

void SlotSet::fill() {
  // A stack that is too small only passes its socket over: with 2 units held and 3 needed, the
  // search goes on.
  const auto socket = std::ranges::find_if(plan_.sockets, [this](const Socket& s) {
    const StackCounter* stack = game.stackOf(s.object);
    return !game.holds(s.filled) && game.pannals.selected(s.object) &&
           (stack == nullptr || stack->counter.in(game.facts) >= s.units);
  });
  if (socket == plan_.sockets.end()) return;

  game.playSound(plan_.fillSound);
  game.set(socket->filled);
  // Using up the object can turn input on through `funloop`, so it comes before the fill starts,
  // which may turn it off.
  game.stackOf(socket->object) != nullptr ? game.spend(socket->object, socket->units) : game.coomonremo();

  Clip& picture = clip[socket->name];
  picture.show();
  plan_.fill.script(picture, game);
  plan_.fill.start(picture, game);
  if (plan_.onFill) plan_.onFill(picture);
  if (!plan_.fill.inputOn) return checks();
  picture.onFrame(plan_.fill.inputOn, [this] { checks(); });
}

void SlotSet::checks() {
  if (std::ranges::all_of(plan_.sockets, [this](const Socket& s) { return game.holds(s.filled); })) succeed();
}

}  // namespace fivedoors
