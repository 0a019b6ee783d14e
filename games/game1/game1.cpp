/*
 * Runs each view's cast function once, in list order, to give that view's clips their behaviour.
 */
#include "games/game1/game1.h"

#include "games/game1/views.h"

namespace fivedoors::game1 {

void castGame(vorn1& game) {
  for (const auto cast : {castFarmyard, castGarden, castHouseFront, castWoodyard, castBakehouse, castStudy,
                          castNursery, castGlasshouse, castLoft, castMaze, castPages}) {
    cast(game);
  }
}

}  // namespace fivedoors::game1
