/*
 * Turns the list of network interfaces into the verdict `hasWifi` and acts on it. A loss raises
 * `popUp` and stops sound and timers; a return hides it and resumes play unless something else
 * holds it. monVal and gameInterPause carry the loss from onLost to onConnected.
 */
#include "shell/network_watch.h"

#include <algorithm>
#include <utility>

namespace fivedoors {

namespace {

constexpr Duration kPopUpDelay = 10ms;

}  // namespace

void NetworkWatch::setUp() {
  popUp().hide();
  for (const auto& [name, active] : shell_.device.networkInterfaces()) {
    shell_.device.log("Network interface " + name + (active ? ": active" : ": inactive"));
  }
  shell_.device.subscribe(DeviceEvent::networkChanged, [this] { isConnectionOn(); });
}

void NetworkWatch::isConnectionOn() {
  // An empty list tells nothing, so the last verdict stands.
  if (const auto interfaces = shell_.device.networkInterfaces(); !interfaces.empty()) {
    shell_.hasWifi = std::ranges::any_of(interfaces, &NetworkInterface::active);
  }
  if (shell_.hasWifi) {
    onConnected();
  } else if (shell_.onMain()) {
    onLost();
  }
}

void NetworkWatch::onConnected() {
  popUp().hide();
  if (std::exchange(shell_.gameInterPause, false)) adverts_.showSmartBanner();
  // The exchange comes first, so monVal is cleared even when no play is under way.
  if (!std::exchange(shell_.flags.monVal, false) || !shell_.playUnderWay()) return;

  const RoomGame& game = *shell_.currentSWF;
  if (game.gameStatus || game.timedeactive || shell_.flags.Hint_clicked || game.onFinalPage()) return;
  shell_.restartMusic();
  if (!game.gametimePause) timers_.start();
}

void NetworkWatch::onLost() {
  shell_.flags.monVal = shell_.gameInterPause = true;
  shell_.root.after(kPopUpDelay, [this] {
    // The network can return within the delay; onConnected has then run already, and nothing would
    // hide the pop-up again.
    if (shell_.hasWifi) return;
    popUp().show();
    shell_.device.stopSounds();
    timers_.stop();
  });
}

}  // namespace fivedoors
