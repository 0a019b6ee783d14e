#pragma once

#include "frame/documents/vorn4.h"

namespace fivedoors::game4 {

/// The lobby's emergency cabinet: four wires to cut, a cover, a maze, and the crowbar.
void castMazePanel(vorn4& game);

}  // namespace fivedoors::game4
