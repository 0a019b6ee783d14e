#include "games/game5/game5.h"

namespace fivedoors::game5 {

void castGame(vorn5& /*game*/) {}

}  // namespace fivedoors::game5
