#include "games/game4/game4.h"

namespace fivedoors::game4 {

void castGame(vorn4& /*game*/) {}

}  // namespace fivedoors::game4
