#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// Dials `d1`, `d2`, ... that step one frame a tap and stay on their last. The lock opens on the tap that
/// brings all to their targets, if its clue has been seen. Showing the frame anew resets them.
class DialLock : public Task {
 public:
  struct Plan {
    Frame frame = 1;
    std::vector<int> targets;
    std::string_view button;  ///< If given, it steps all dials together, and they take no taps themselves.
    bool silent = false;
    Condition needs;
    Flag solved;
    Reveal opening;
    Consequences also;
  };

  DialLock(Clip& owner, const Plan& plan);

 private:
  void arm() override;
  void step(int first, int last);

  Plan plan_;
};

}  // namespace fivedoors
