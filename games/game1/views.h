#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/kinds.h"
#include "games/game1/growing_close_up.h"

namespace fivedoors::game1 {

// Each gives the clips of one view their behaviour.
void castFarmyard(vorn1& game);
void castGarden(vorn1& game);
void castHouseFront(vorn1& game);
void castWoodyard(vorn1& game);
void castBakehouse(vorn1& game);
void castStudy(vorn1& game);
void castNursery(vorn1& game);
void castGlasshouse(vorn1& game);
void castLoft(vorn1& game);
/// The maze on the study's computer.
void castMaze(vorn1& game);
/// The page on which the fruit is cut.
void castPages(vorn1& game);

/// A slot without a reward. Its child `look` is a `StagedLook`.
void castSlot(vorn1& game, std::string_view symbol, std::vector<Flag> stages);

/// A slot whose opening counts as a clue seen.
void castClueSlot(vorn1& game, std::string_view symbol, Flag seen, std::vector<CloseUp::Lying> lying = {});

/// A slot that opens in the view once it is solved, from frame 3 to "a3", and then offers its items there.
struct RewardSlot {
  Flag solved;
  int closesAt = 4;
  int inputOn = 9;
  bool swings = false;  ///< Its door `swing` takes longer to open than that, so it is a clip of its own.
  std::vector<ItemPickup::Item> items;
  std::vector<SlotSet::Socket> sockets;  ///< Those of its close-up, which the view shows too.
};
void castRewardSlot(vorn1& game, std::string_view symbol, RewardSlot plan);

/// A solved lock waits a moment with input off, and then its slot opens in the view.
inline const Reveal kSlotOpens{.delay = 200ms, .lockedMeanwhile = true, .bySlot = true};

}  // namespace fivedoors::game1
