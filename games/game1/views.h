#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kinds.h"
#include "games/game1/growing_close_up.h"

namespace fivedoors::game1 {

// Each gives the clips of one view their behaviour.
void castMain(vorn1& game);
void castF1(vorn1& game);
void castF2(vorn1& game);
void castF3(vorn1& game);
void castF4(vorn1& game);
/// The page on which the fruit is cut.
void castFruitBoard(vorn1& game);

/// A slot without a reward. Its child `look` shows in the view how far the close-up has come: frame 1 at
/// first, and one frame more for each of `stages`, up to the last that holds.
void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages);

/// A slot that opens in the view once `solved` holds, over frames 3 to 10, and then offers `items` there.
void addRewardSlot(Clip& slot, Flag solved, Frame closesAt, std::vector<ItemPickup::Item> items);

/// A solved lock waits a moment with input off, and then its slot opens in the view.
inline const Reveal kSlotOpens{.delay = 200ms, .lockedMeanwhile = true, .bySlot = true};

}  // namespace fivedoors::game1
