/*
 * Casts the cue, then passes the document's clip to each room's function and to castPages.
 */
#include "games/game2/game2.h"

#include "games/game2/rooms.h"

namespace fivedoors::game2 {

void castGame(vorn2& game) {
  game.clip.cast("cue", cue);
  for (const auto cast : {castStudy, castKitchen, castParlour, castHall, castBedroom, castLoft, castPages}) {
    cast(game.clip);
  }
}

}  // namespace fivedoors::game2
