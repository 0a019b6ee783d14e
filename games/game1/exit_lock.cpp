/*
 * Takes the player from dragging the bolt to the final pages. Once the lock is fitted, the drag
 * handlers step the bolt, and its "end" frame sets lockopen and, after a pause, plays the lock's
 * own clip. Frames of that clip then shut the close-up and call startEnding, whose clip leads to
 * "finalpages". castEnding must have given that clip its behaviour beforehand.
 */
#include "games/game1/exit_lock.h"

#include "frame/kinds/animations.h"
#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr Duration kOpeningDelay = 300ms;
constexpr int kOpening = 3;
constexpr int kLeavesCloseUp = 4;
constexpr int kWideOpen = 19;

}  // namespace

ExitLock::ExitLock(Clip& owner) : Kind(owner), document_(owner.nearest<vorn1>()) {
  // A lock already opened skips the drag and rests at "a3".
  clip.onFrame(kFitted, [this] { document_.my.lockopen ? clip.gotoAndStop("a3") : fun(); });
  clip.onFrame(kLeavesCloseUp, [this] {
    game.DisabledFunc();
    clip.nearest<ZoomChooser>().endFun1();
    // The gate swings on at full size, so the rest of the room must not come back in front of it.
    clip.parent()->raise();
  });
  clip.onFrame(kWideOpen, [this] { startEnding(document_); });
}

void ExitLock::fun() {
  clip["mc"].on(Event::press, "mcclick", [this] { dows_ = true; });
  clip["mc"].on(Event::move, "CheckDirection", [this] {
    if (dows_) GetVerticalDirection();
  });
  clip.on(Event::release, "on_ups", [this] { on_ups(); });
}

// Positions are cut to whole numbers: 120 to 125 steps on, 125 to 120 steps back, and 125.2 to
// 125.9 does nothing.
void ExitLock::GetVerticalDirection() {
  const int prevY = std::exchange(curY_, static_cast<int>(clip.pointer().y));
  if (prevY < curY_) clip["mc"].nextFrame();
  if (prevY > curY_) clip["mc"].prevFrame();
  checkfun();
}

void ExitLock::on_ups() {
  if (std::exchange(dows_, false)) clip["mc"].gotoAndStop(1);
}

void ExitLock::checkfun() {
  Clip& bolt = clip["mc"];
  if (bolt.label() != "end") return;
  bolt.off(Event::move);
  bolt.off(Event::press);
  // Without this, letting go during the pause would put the bolt back to frame 1.
  clip.off(Event::release, "on_ups");
  clip.after(kOpeningDelay, [this] { clip.gotoAndPlay(kOpening); });
  clip.cancel(game.tInt);
  game.gameStatus = true;
  // Set before the pause ends, so a game left during it counts as unlocked.
  document_.my.lockopen = true;
  document_.my.dbj3 = true;
}

void castEnding(vorn1& game) {
  game.clip.cast("game1-ending", [&game](Clip& gg) {
    gg.add<BusyAnim>({.inputOn = 95, .then = [&game] { game.clip.gotoAndStop("finalpages"); }});
    gg.onFrame(3, [&game] { game.hideArrows(); });
  });
}

void startEnding(vorn1& game) {
  Clip& gg = game.clip["gg"];
  // Both the lock and the bakehouse view may ask for the ending, and a second call must not
  // restart it.
  if (gg.frame() == 1) gg.gotoAndPlay(2);
}

}  // namespace fivedoors::game1
