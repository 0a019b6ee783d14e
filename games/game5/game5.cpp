/*
 * Sets up the whole game in one pass: the five view holders get their zooming, then each view or
 * separate puzzle is handed to its own cast function.
 */
#include "games/game5/game5.h"

#include "games/game5/views.h"

namespace fivedoors::game5 {

void castGame(vorn5& game) {
  for (const char* holder :
       {"landing-holder", "garden-holder", "crossing-holder", "hut-holder", "cliff-holder"}) {
    game.clip.cast<ZoomHolder>(holder);
  }
  castLanding(game);
  castGarden(game);
  castCrossing(game);
  castHive(game);
  castFrogShrine(game);
  castObjectsPuzzle(game);
  castHut(game);
  castSmokeChain(game);
  castCliff(game);
  castExit(game);
  castPages(game);
}

}  // namespace fivedoors::game5
