#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// Pieces that turn by a fixed angle a tap, until all stand at the goal.
class TurnPuzzle : public Task {
 public:
  struct Plan {
    Frame frame = 1;
    std::string_view stem = "d";
    int pieces;
    std::vector<double> startAngles;  ///< Without any, as the art has them.
    double step = 90;
    double goal = 0;
    bool locksOnlyItself = false;  ///< During a turn the rest of the game still answers.
    Condition needs;
    Flag solved;
    Reveal opening;
    Consequences also;
  };

  TurnPuzzle(Clip& owner, const Plan& plan);

 private:
  Clip& piece(int number) const { return clip.child(plan_.stem, number); }
  void arm() override;
  bool atGoal() const;
  void turn(int number);

  Plan plan_;
};

}  // namespace fivedoors
