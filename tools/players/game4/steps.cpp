#include "frame/documents/vorn4.h"
#include "tools/players/player.h"

namespace fivedoors::game4 {

Steps steps(Player& /*p*/) { return {}; }

}  // namespace fivedoors::game4
