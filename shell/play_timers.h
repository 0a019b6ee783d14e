#pragma once

#include "shell/shell.h"

namespace fivedoors {

/// The current game's two one-second timers: the score tick and the countdown. At most one of each runs.
class PlayTimers {
 public:
  /// `wireButtons` runs at every score tick.
  PlayTimers(Shell& shell, Action wireButtons) : shell_(shell), wireButtons_(std::move(wireButtons)) {}

  /// Both, in place of any that run.
  void start();
  /// Both, if there is a game.
  void stop();
  void startScoreTick();
  void startCountdown();
  /// Starts the countdown from the top.
  void initAds();
  /// Its plate stands on the screen during play. The first tick writes a value on it.
  void showCountdown();
  void hideCountdown();

 private:
  void timerFun();
  void gametimer();
  bool playCounts() const;
  void restart(TimerId& timer, Action tick);

  Shell& shell_;
  Action wireButtons_;
};

}  // namespace fivedoors
