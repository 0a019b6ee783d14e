#include "games/game1/game1.h"

#include "games/game1/views.h"

namespace fivedoors::game1 {

void castGame(vorn1& game) { castF3(game); }

}  // namespace fivedoors::game1
