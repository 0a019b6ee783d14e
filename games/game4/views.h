#pragma once

#include "frame/documents/vorn4.h"
#include "frame/kinds/kinds.h"

namespace fivedoors::game4 {

// Each gives the clips of one view, or of one part of the screen, their behaviour.
void castLobby(vorn4& game);
void castWorkshop(vorn4& game);
void castStage(vorn4& game);
void castDressingRoom(vorn4& game);
void castExaminePages(vorn4& game);
void castClueBook(vorn4& game);

/// From the move that solves a lock or puzzle to its opening.
inline constexpr Duration kPause = 300ms;

/// What follows when a lock is solved: a pause with input off, then its opening from frame 3 on.
inline Reveal lockOpens(int inputOn) {
  return {.delay = kPause, .lockedMeanwhile = true, .inputOff = 3, .inputOn = inputOn, .last = "a3"};
}

/// A slot whose close-up ends as its opening starts, and which stands open in the view ever after.
inline void opensInView(Clip& slot, Flag solved) {
  slot.add<CloseUp>({.changed = solved, .after = "a3", .closesAt = 3});
}

/// For a step that has no frames of its own: the child of that name shows its cover going, with input left
/// on.
inline Consequences uncovers(Clip& clip, std::string_view cover) {
  return {.then = [&clip, cover] { clip[cover].gotoAndPlay(2); }};
}

/// The one object that a clip offers on its after-state.
inline void offers(Clip& clip, const ItemPickup::Item& item) {
  clip.add<ItemPickup>({.frame = "a3", .items = {item}});
}

}  // namespace fivedoors::game4
