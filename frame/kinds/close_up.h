#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// A slot of a chooser. Frame 1 is its look in the view, frame 2 the close-up, and later frames its states
/// after use. A slot that has only the first two, and nothing to hide, needs no behaviour at all.
class CloseUp : public Kind {
 public:
  static constexpr int kInView = 1;
  static constexpr int kOpen = 2;

  /// The picture of an object that is taken in the close-up, as it is seen in the view.
  struct Lying {
    std::string_view name;
    Flag taken;
  };

  struct Plan {
    Condition changed;  ///< Once this holds, the view shows the frame `after`.
    Frame after = 3;
    std::vector<Lying> lying;  ///< Hidden on frames 1 and `after` once taken.
    Reveal reward;             ///< What `reward` plays.
    Frame closesAt;            ///< On this frame the close-up ends, and the slot plays on in the view.
  };

  CloseUp(Clip& slot, Plan plan);

  void reward();

 private:
  void hideWhatIsTaken();

  Plan plan_;
};

/// Shows in the view how far a close-up has come, where the slot itself stays on frame 1: the look's frame 1
/// at first, and one frame further for each stage, up to the last that is reached.
class StagedLook : public Kind {
 public:
  struct Plan {
    std::string_view child;  ///< The look; without a name, the clip itself.
    std::vector<Flag> stages;
  };

  StagedLook(Clip& owner, const Plan& plan);
};

}  // namespace fivedoors
