#pragma once

#include "games/game3/hotspots.h"

// Each gives the clips of one view, or of one puzzle, their behaviour.
namespace fivedoors::game3 {

void castLanding(vorn3& game);
void castCauseway(vorn3& game);
void castGarden(vorn3& game);
void castFalls(vorn3& game);
void castHall(vorn3& game);
void castSanctuary(vorn3& game);

void castChiselMarks(vorn3& game);
void castSlidingLock(vorn3& game);
void castPages(vorn3& game);

}  // namespace fivedoors::game3
