#pragma once

#include "shell/play_timers.h"
#include "shell/rating.h"

namespace fivedoors {

/// `mute_bg`: switches the current game's music and effects. It waits above the screen while it is closed.
class SoundPanel {
 public:
  SoundPanel(Shell& shell, PlayTimers& timers, Rating& rating)
      : shell_(shell), timers_(timers), rating_(rating) {}

  void setUp();
  /// Opens it.
  void muteFun();
  /// Sets the two switches by the game's flags; without a game, to on.
  void showSwitches();

 private:
  Clip& panel() const { return shell_.root["mute_bg"]; }
  void cls_fun();
  void bg_fun();
  void e_fun();
  void slideTo(Point place, Duration time);
  void mutTween();

  Shell& shell_;
  PlayTimers& timers_;
  Rating& rating_;
};

}  // namespace fivedoors
