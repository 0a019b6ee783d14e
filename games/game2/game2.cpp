#include "games/game2/game2.h"

namespace fivedoors::game2 {

void castGame(vorn2& /*game*/) {}

}  // namespace fivedoors::game2
