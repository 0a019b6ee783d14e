#pragma once

#include "frame/kinds/kind.h"

// Clips that are played from their frame 2 by something else, and take no taps themselves.
namespace fivedoors {

/// An animation that blocks input while it plays.
class BusyAnim : public Kind {
 public:
  struct Plan {
    Frame inputOn;
    bool rewinds = false;  ///< It goes back to frame 1 as it releases input, ready to be played again.
    Action then;           ///< On its last frame.
  };

  BusyAnim(Clip& owner, const Plan& plan);
};

/// One of a row of sibling animations, each of which starts the next.
class ChainStep : public Kind {
 public:
  struct Plan {
    std::string hides;  ///< The sibling that vanishes as this one starts.
    Frame inputOff;
    Frame inputOn;
    Frame trigger;
    std::string starts;  ///< The sibling that plays from `trigger` on...
    Frame parentPlays;   ///< ...or, at the end of the row, the frame from which the parent does.
  };

  ChainStep(Clip& owner, const Plan& plan);
};

/// The clip that plays a game's ending. Reaching its last frame, by playing or by a jump, ends the game.
class ExitDoor : public Kind {
 public:
  struct Plan {
    Reveal ending;
    Duration pause{};  ///< From the last frame to the final page.
  };

  ExitDoor(Clip& owner, const Plan& plan);
};

}  // namespace fivedoors
