#include "games/game3/game3.h"

namespace fivedoors::game3 {

void castGame(vorn3& /*game*/) {}

}  // namespace fivedoors::game3
