#include "frame/documents/vorn3.h"
#include "tools/players/player.h"

namespace fivedoors::game3 {

Steps steps(Player& /*p*/) { return {}; }

}  // namespace fivedoors::game3
