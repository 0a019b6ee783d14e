#pragma once

#include "frame/documents/vorn4.h"
#include "tests/support/run.h"
#include "tools/players/game4/moves.h"

namespace fivedoors::game4 {

/// The Last Curtain in play.
class Theatre : public testing::Test {
 protected:
  Player& player() const { return play.player(); }
  MyVar4& my() const { return play.facts<MyVar4>(); }
  bool holds(int object) const { return play.game().pannals.holds(object); }
  void wait(Duration time) const { play.driver().wait(time); }

  /// Plays up to the step of that name and goes to its place.
  void reach(std::string_view step, const Where& where) const {
    player().solveUpTo(step);
    player().go(where);
  }
  void reopen(const Where& where) const {
    player().backOut();
    player().go(where);
  }

  Play play{4};
};

}  // namespace fivedoors::game4
