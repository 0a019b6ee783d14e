#pragma once

namespace fivedoors {

/// The app-wide flags. They last for the run and are never saved.
struct MyVar {
  bool yes_Clicked = false;    ///< The walkthrough offer's answer in hand is to watch.
  bool no_Clicked = false;     ///< It is not to.
  bool screenDismiss = false;  ///< A video advert has been seen since the player entered this game.
  bool monopen = false;        ///< Play has started in this game.
  bool monVal = false;         ///< The network was lost, and has not returned.
  bool Hint_clicked = false;   ///< The walkthrough offer is open, or its advert is playing.
  int ntmc = 0;                ///< The slot chosen last.

  void leaveGame() { monopen = Hint_clicked = yes_Clicked = no_Clicked = screenDismiss = false; }
};

}  // namespace fivedoors
