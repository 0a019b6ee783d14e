#include "games/game1/game1.h"

#include "games/game1/indoors.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {

void castGame(vorn1& game) {
  castMain(game);
  castF1(game);
  castF2(game);
  castF3(game);
  castF4(game);
  castIndoors(game);
  castFruitBoard(game);
}

}  // namespace fivedoors::game1
