#pragma once

#include "shell/game_loader.h"
#include "shell/play_timers.h"

namespace fivedoors {

/// `HomeMc`: asks whether to leave the current game for the chooser.
class HomeDialog {
 public:
  HomeDialog(Shell& shell, PlayTimers& timers, GameLoader& loader)
      : shell_(shell), timers_(timers), loader_(loader) {}

  void setUp();
  /// Opens it.
  void nc_Fun();

 private:
  Clip& dialog() const { return shell_.root["HomeMc"]; }
  void hmeyes_Fun();
  void hmeno_Fun();

  Shell& shell_;
  PlayTimers& timers_;
  GameLoader& loader_;
};

}  // namespace fivedoors
