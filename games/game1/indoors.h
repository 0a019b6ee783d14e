#pragma once

#include "games/game1/views.h"

// The study, the nursery, the glasshouse and the apple loft.
namespace fivedoors::game1 {

void castF5(vorn1& game);
void castMaze(vorn1& game);
void castF6(vorn1& game);
void castF7(vorn1& game);
void castF8(vorn1& game);

inline void castIndoors(vorn1& game) {
  for (const auto cast : {castF5, castMaze, castF6, castF7, castF8}) cast(game);
}

/// The slot's door `swing` takes longer to open than the reward lasts, so it is a clip of its own.
inline void swingOpenWithReward(Clip& slot) {
  slot.onFrame(CloseUp::kOpen + 1, [&slot] { slot["swing"].gotoAndPlay(2); });
}

}  // namespace fivedoors::game1
