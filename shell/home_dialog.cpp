/*
 * Opening the dialog stops both timers; a yes saves the game and unloads it, and a no restarts
 * them if play had begun.
 */
#include "shell/home_dialog.h"

namespace fivedoors {

void HomeDialog::setUp() {
  dialog().hide();
  dialog()["hmeyes_Btn"].on(Event::click, "hmeyes_Fun", [this] { hmeyes_Fun(); });
  dialog()["hmeno_Btn"].on(Event::click, "hmeno_Fun", [this] { hmeno_Fun(); });
}

void HomeDialog::nc_Fun() {
  dialog().show();
  timers_.stop();
}

void HomeDialog::hmeyes_Fun() {
  RoomGame& game = *shell_.currentSWF;
  dialog().hide();
  game.mutStart = game.gametimePause = game.bg_mut = game.ef_mut = game.gametimeStart = false;
  shell_.device.stopSounds();
  // Saving has to precede unload, which removes the clip and clears currentSWF.
  game.saveFun();
  loader_.unload();
}

void HomeDialog::hmeno_Fun() {
  dialog().hide();
  if (shell_.currentSWF->gametimeStart) timers_.start();
}

}  // namespace fivedoors
