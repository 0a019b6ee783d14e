/*
 * Hands the game to the cast functions of its views, marks, sliding lock and pages in turn.
 */
#include "games/game3/game3.h"

#include "games/game3/views.h"

namespace fivedoors::game3 {

void castGame(vorn3& game) {
  castLanding(game);
  castCauseway(game);
  castGarden(game);
  castFalls(game);
  castHall(game);
  castSanctuary(game);
  castChiselMarks(game);
  castSlidingLock(game);
  castPages(game);
}

}  // namespace fivedoors::game3
