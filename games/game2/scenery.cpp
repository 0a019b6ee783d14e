#include "games/game2/scenery.h"

#include "frame/kinds/close_up.h"

namespace fivedoors::game2 {

Scenery::Scenery(Clip& slot, Plan changes) : Kind(slot), changes_(std::move(changes)) {
  for (const int frame : {CloseUp::kInView, CloseUp::kOpen}) clip.onFrame(frame, [this] { catchUp(clip); });
}

void Scenery::catchUp(Clip& part) {
  const auto change = std::ranges::find(changes_, part.name(), &Change::name);
  if (change != changes_.end() && game.holds(change->happened)) part.gotoAndStop(part.frames());
  // A change can hold a smaller one, as a lid holds what was fitted to it.
  for (const auto& child : part.children()) catchUp(*child);
}

void cue(Clip& clip) {
  static constexpr std::string_view kPrefix = "cue-";
  clip.onFrame(1, [&clip] { (*clip.parent())[clip.name().substr(kPrefix.size())].play(); });
}

}  // namespace fivedoors::game2
