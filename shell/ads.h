#pragma once

#include "frame/launcher.h"
#include "shell/adverts.h"
#include "shell/game_loader.h"
#include "shell/home_dialog.h"
#include "shell/lifecycle.h"
#include "shell/network_watch.h"
#include "shell/play_timers.h"
#include "shell/rating.h"
#include "shell/shell.h"
#include "shell/sound_panel.h"
#include "shell/walkthrough_offer.h"
#include "stage/services.h"
#include "stage/stage.h"

namespace fivedoors {

/// The launcher, and the root of the app. Its frames are the splash, the title, the instructions and the
/// chooser, each passed once. It joins its parts to those screens and to the current game's buttons.
class Ads : public Behaviour, public Launcher {
 public:
  Ads(Clip& root, Device& device, const Settings& settings, Services& services, MyVar& flags,
      GameMakers games);

  /// The game shown, if any.
  RoomGame* currentSWF() const { return shell_.currentSWF; }
  /// The slot of that game, else 0.
  int slot() const { return currentSWF() != nullptr ? shell_.tmc : 0; }

  void ListenerFun() override;
  void morebtn_fun() override;

 private:
  void castSplashAndLinks();
  void startUp();
  void titleScreen();
  void instructionScreen();
  void chooser();
  /// The maker's page and the rating page, where `screen` has a button for them.
  void wireLinkOuts(Clip& screen);

  Shell shell_;
  Adverts adverts_;
  Rating rating_;
  PlayTimers timers_{shell_, [this] { ListenerFun(); }};
  SoundPanel soundPanel_{shell_, timers_, rating_};
  WalkthroughOffer walkthrough_;
  GameLoader loader_;
  HomeDialog home_{shell_, timers_, loader_};
  NetworkWatch network_{shell_, timers_, adverts_};
  Lifecycle lifecycle_{shell_, timers_, loader_};
};

/// Puts the launcher on the stage, at the start of its splash. It keeps references to all but `games`.
Ads& startLauncher(Stage& stage, Device& device, const Settings& settings, Services& services, MyVar& flags,
                   GameMakers games);

}  // namespace fivedoors
