#pragma once

#include "shell/game_loader.h"
#include "shell/play_timers.h"

namespace fivedoors {

/// Pauses, saves and resumes the current game as the app goes to the background, comes back or quits.
class Lifecycle {
 public:
  Lifecycle(Shell& shell, PlayTimers& timers, GameLoader& loader)
      : shell_(shell), timers_(timers), loader_(loader) {}

  void setUp();

 private:
  void handleDeactivate();
  void onResume();
  void save();

  Shell& shell_;
  PlayTimers& timers_;
  GameLoader& loader_;
};

}  // namespace fivedoors
