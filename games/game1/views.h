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
void castF5(vorn1& game);
void castF6(vorn1& game);
void castF7(vorn1& game);
void castF8(vorn1& game);
/// The maze on the study's computer.
void castMaze(vorn1& game);
/// The page on which the fruit is cut.
void castFruitBoard(vorn1& game);

/// A slot without a reward. Its child `look` is a `StagedLook`.
void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages);

/// A slot that opens in the view once `solved` holds, over frames 3 to 10, and then offers `items` there.
void addRewardSlot(Clip& slot, Flag solved, Frame closesAt, std::vector<ItemPickup::Item> items);

/// The slot's door `swing` takes longer to open than the reward lasts, so it is a clip of its own.
void swingOpenWithReward(Clip& slot);

/// A solved lock waits a moment with input off, and then its slot opens in the view.
inline const Reveal kSlotOpens{.delay = 200ms, .lockedMeanwhile = true, .bySlot = true};

}  // namespace fivedoors::game1
