/*
 * Constructs the holder and carries one key that has no member.
 */
#include "frame/holders/my_var3.h"

namespace fivedoors::game3 {

MyVar3::MyVar3(Device& device) : StateHolder(device, "trobvel55") { carry({{"Ntotal", 21}}); }

}  // namespace fivedoors::game3
