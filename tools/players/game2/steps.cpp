#include "frame/documents/vorn2.h"
#include "tools/players/player.h"

namespace fivedoors::game2 {

Steps steps(Player& /*p*/) { return {}; }

}  // namespace fivedoors::game2
