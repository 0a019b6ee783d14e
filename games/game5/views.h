#pragma once

#include "frame/documents/vorn5.h"
#include "frame/kinds/kinds.h"

namespace fivedoors::game5 {

// Each gives the clips of one view, or of one puzzle, their behaviour.
void castLanding(vorn5& game);
void castGarden(vorn5& game);
void castCrossing(vorn5& game);
void castHive(vorn5& game);
void castFrogShrine(vorn5& game);
void castObjectsPuzzle(vorn5& game);
void castHut(vorn5& game);
void castSmokeChain(vorn5& game);
void castCliff(vorn5& game);
void castExit(vorn5& game);
void castPages(vorn5& game);

/// Makes the slot of that name show its frame 3 in the view once the flag is set.
void castSlot(vorn5& game, std::string_view name, Flag changed, std::vector<CloseUp::Lying> lying = {});

/// On that frame, the picture shows only once the flag is set.
void showOnceSet(Clip& clip, Frame frame, std::string picture, Flag flag);

/// On that frame, the picture shows only until the flag is set.
void showUntilSet(Clip& clip, Frame frame, std::string picture, Flag flag);

/// That frame starts a child, whose show may last longer than the frames during which input is off.
void setsOff(Clip& clip, Frame frame, std::string child);

/// The picture opens out of its middle.
void irisIn(Clip& picture);

}  // namespace fivedoors::game5
