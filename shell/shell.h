#pragma once

#include <string>

#include "frame/room_game.h"
#include "shell/my_var.h"
#include "stage/clip.h"
#include "stage/device.h"
#include "stage/settings.h"

namespace fivedoors {

/// What the parts of the launcher share.
struct Shell {
  Clip& root;
  Device& device;
  const Settings& settings;
  MyVar& flags;

  /// The game shown, if any.
  RoomGame* currentSWF = nullptr;
  /// Until the first choice the chooser itself counts as the current game, though as one that does nothing.
  bool placeholder = false;
  /// The slot of the game being loaded or shown; 0 while the chooser is free.
  int tmc = 0;

  bool hasWifi = false;         ///< The verdict of the last connection test.
  bool gameInterPause = false;  ///< The network was lost, at the chooser or later.
  bool timedeactive = false;    ///< The app is in the background, at the chooser or later.

  /// The root never leaves the chooser's frame: games are shown above it.
  bool onMain() const { return root.label() == "main"; }
  /// Only there does the app heed its deactivation and the keys.
  bool onArm() const { return device.processor() == "ARM"; }
  bool playUnderWay() const { return flags.monopen || (currentSWF != nullptr && currentSWF->once); }

  /// The input lock of the root, and so of every game and dialog. The last call wins.
  void DisFunc() { root.setLocked(true); }
  void EnFunc() { root.setLocked(false); }

  void restartMusic() const {
    if (!currentSWF->bg_mut) currentSWF->BgonFun();
  }
  void log(const std::string& message) const { device.log("[Ads] " + message); }
};

}  // namespace fivedoors
