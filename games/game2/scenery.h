#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors::game2 {

/// Keeps a slot's furniture as play has left it, in the view and in the close-up alike.
class Scenery : public Kind {
 public:
  /// A clip anywhere in the slot that runs from before to after, and the fact that says it has.
  struct Change {
    std::string_view name;
    Flag happened;
  };
  using Plan = std::vector<Change>;

  Scenery(Clip& slot, Plan changes);

 private:
  void catchUp(Clip& part);

  Plan changes_;
};

/// A clip named `cue-door` starts its neighbour `door`. So a door can take its time, though a reveal holds
/// input back for only a few frames.
void cue(Clip& clip);

}  // namespace fivedoors::game2
