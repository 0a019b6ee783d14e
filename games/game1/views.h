#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kinds.h"
#include "games/game1/growing_close_up.h"

// Each gives the clips of one view their behaviour.
namespace fivedoors::game1 {

void castF3(vorn1& game);

/// A solved lock waits a moment with input off, and then its slot opens in the view.
inline const Reveal kSlotOpens{.delay = 200ms, .lockedMeanwhile = true, .bySlot = true};

}  // namespace fivedoors::game1
