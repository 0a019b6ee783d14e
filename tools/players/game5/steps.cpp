#include "frame/documents/vorn5.h"
#include "tools/players/player.h"

namespace fivedoors::game5 {

Steps steps(Player& /*p*/) { return {}; }

}  // namespace fivedoors::game5
