#include "games/game1/game1.h"

#include "games/game1/views.h"

namespace fivedoors::game1 {

void castGame(vorn1& game) {
  for (const auto cast :
       {castMain, castF1, castF2, castF3, castF4, castF5, castF6, castF7, castF8, castMaze, castFruitBoard}) {
    cast(game);
  }
}

}  // namespace fivedoors::game1
