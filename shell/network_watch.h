#pragma once

#include "shell/adverts.h"
#include "shell/play_timers.h"

namespace fivedoors {

/// From the chooser on, covers the screen with `popUp` and pauses play while no network interface is active.
class NetworkWatch {
 public:
  NetworkWatch(Shell& shell, PlayTimers& timers, Adverts& adverts)
      : shell_(shell), timers_(timers), adverts_(adverts) {}

  void setUp();
  /// Tests the connection, and acts on the verdict.
  void isConnectionOn();

 private:
  Clip& popUp() const { return shell_.root["popUp"]; }
  void onConnected();
  void onLost();

  Shell& shell_;
  PlayTimers& timers_;
  Adverts& adverts_;
};

}  // namespace fivedoors
