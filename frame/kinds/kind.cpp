/*
 * Runs the shared course of a puzzle: arm it when its frame is shown, listen for taps, and on
 * success record the result and play the reveal. `Reveal` attaches its input switches to frames in
 * advance, so starting it is only a jump to the right frame.
 */
#include "frame/kinds/kind.h"

#include "frame/kinds/close_up.h"
#include "frame/kinds/cover.h"

namespace fivedoors {
namespace {

constexpr std::string_view kTaskHandler = "task";

}  // namespace

void Reveal::script(Clip& clip, RoomGame& game) const {
  if (inputOff) clip.onFrame(inputOff, [&game] { game.DisabledFunc(); });
  if (inputOn) clip.onFrame(inputOn, [&game] { game.EnabledFunc(); });
  if (last) clip.stopAt(last);
}

void Reveal::start(Clip& clip, RoomGame& game) const {
  const auto play = [this, &clip] {
    if (bySlot) return clip.nearest<CloseUp>().reward();
    // Without `from`, play starts at `inputOff`, so that frame's handler still turns input off.
    if (const Frame first = from ? from : inputOff ? inputOff : last) clip.gotoAndPlay(first);
  };
  if (lockedMeanwhile) game.DisabledFunc();
  if (delay == Duration::zero()) return play();
  // The last callback holds copies instead of `this`, so it needs neither the reveal nor the clip,
  // and it undoes the lock set above.
  game.later(clip, delay, play, [&game, locked = lockedMeanwhile, missed = missed] {
    if (locked) game.EnabledFunc();
    if (missed) missed();
  });
}

void Reveal::skip(Clip& clip) const {
  if (const Frame result = afterwards ? afterwards : last) clip.gotoAndStop(result);
}

Task::Task(Clip& owner, Frame frame, Flag done, Reveal reveal, Consequences consequences)
    : Kind(owner), done_(done), reveal_(std::move(reveal)), consequences_(std::move(consequences)) {
  reveal_.script(clip, game);
  clip.onFrame(frame, [this] {
    clip.stop();
    // A task without a `done_` flag is armed again at every showing.
    if (done_ && game.holds(done_)) return reveal_.skip(clip);
    targets_.clear();
    arm();
  });
}

void Task::listen(Clip& target, Event event, Action handler) {
  // A target that spans several frames may still have the handler of an earlier showing or task.
  target.off(event, kTaskHandler);
  target.on(event, kTaskHandler, [this, visit = clip.visit(), handler = std::move(handler)] {
    // Ignores a handler left over from an earlier visit to the clip.
    if (clip.visit() == visit) handler();
  });
  targets_.emplace_back(target, event);
}

// Flags and lists are updated before `then` and the reveal, so both see the solved state.
void Task::succeed() {
  if (done_) game.set(done_);
  for (const Flag flag : consequences_.sets) game.set(flag);
  for (const auto [list, number] : consequences_.withdraws) game.MarrSpliceFun(list, number);
  for (const auto& [target, event] : targets_) {
    if (target) target->off(event, kTaskHandler);
  }
  if (auto* cover = clip.as<Cover>()) cover->handBack();
  if (consequences_.then) consequences_.then();
  reveal_.start(clip, game);
}

}  // namespace fivedoors
