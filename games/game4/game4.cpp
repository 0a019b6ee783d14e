/*
 * Sets up the whole game: the four views' zoom holders first, then each view, the examine pages
 * and the clue book.
 */
#include "games/game4/game4.h"

#include "games/game4/views.h"

namespace fivedoors::game4 {

void castGame(vorn4& game) {
  for (const auto* holder : {"lobby-holder", "workshop-holder", "stage-holder", "dressing-room-holder"}) {
    game.clip.cast<ZoomHolder>(holder);
  }
  castLobby(game);
  castWorkshop(game);
  castStage(game);
  castDressingRoom(game);
  castExaminePages(game);
  castClueBook(game);
}

}  // namespace fivedoors::game4
