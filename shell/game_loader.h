#pragma once

#include <array>

#include "frame/launcher.h"
#include "shell/adverts.h"
#include "shell/play_timers.h"
#include "shell/sound_panel.h"

namespace fivedoors {

inline constexpr int kSlots = 5;
/// The games of slots 1 to 5.
using GameMakers = std::array<GameMaker, kSlots>;

/// Takes a game from a tap on the chooser, through the loading animation, into play, and away again.
class GameLoader {
 public:
  GameLoader(Shell& shell, Launcher& launcher, GameMakers games, PlayTimers& timers, Adverts& adverts,
             SoundPanel& soundPanel);

  void setUp();
  /// Lets a loading animation go on that has waited for the app to come back.
  void releaseHold();
  /// Starts play afresh.
  void nxtpage();
  /// Resumes saved play.
  void loadbtn_fun();
  /// Goes on to the next slot's game; after the last, to the chooser.
  void NextLev_fun();
  /// Removes the current game without saving it, and frees the chooser.
  void unload();

 private:
  Clip& loader() const { return shell_.root["red2"]; }
  void startFun(int first, int last);
  void m_load(int slot);
  void SourceMovie();
  void scriptAnimation(Clip& load_mc);
  void LoadCompleteFun();
  void ListenerCallFun();

  Shell& shell_;
  Launcher& launcher_;
  GameMakers nArr;
  PlayTimers& timers_;
  Adverts& adverts_;
  SoundPanel& soundPanel_;
};

}  // namespace fivedoors
