#include "shell/lifecycle.h"

namespace fivedoors {

void Lifecycle::setUp() {
  Device& device = shell_.device;
  device.subscribe(DeviceEvent::activated, [this] { onResume(); });
  device.subscribe(DeviceEvent::quitting, [this] { save(); });
  if (!shell_.onArm()) return;
  device.subscribe(DeviceEvent::activated, [&device] { device.keepAwake(); });
  device.subscribe(DeviceEvent::deactivated, [this] { handleDeactivate(); });
  device.subscribe(DeviceEvent::key, [this] { save(); });  // The back key may be about to end the app.
}

void Lifecycle::handleDeactivate() {
  RoomGame* game = shell_.currentSWF;
  if (game != nullptr || shell_.placeholder) shell_.device.stopSounds();
  if (game != nullptr && game->gametimeStart) {
    game->timedeactive = true;
    timers_.stop();
  }
  save();
  if (shell_.onMain()) shell_.timedeactive = true;
}

void Lifecycle::onResume() {
  if (RoomGame* game = shell_.currentSWF) {
    // An open walkthrough offer or a lost network resumes play itself, when it ends.
    const bool heldBack = shell_.flags.Hint_clicked || shell_.flags.monVal;
    if (game->timedeactive && game->gametimeStart && !heldBack) {
      shell_.restartMusic();
      if (!game->gametimePause) timers_.start();
    }
    game->timedeactive = false;
  }
  shell_.timedeactive = false;
  loader_.releaseHold();
}

// A game writes nothing before its first view or after its end.
void Lifecycle::save() {
  if (shell_.currentSWF != nullptr) shell_.currentSWF->saveFun();
}

}  // namespace fivedoors
