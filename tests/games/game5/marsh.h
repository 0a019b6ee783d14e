#pragma once

#include "frame/documents/vorn5.h"
#include "tests/support/run.h"

namespace fivedoors::game5 {

/// A fresh game. A resume makes a new player and new facts, so they are asked for each time.
class Marsh : public testing::Test {
 protected:
  Player& player() const { return play.player(); }
  MyVar5& my() const { return play.facts<MyVar5>(); }
  bool holds(int object) const { return play.game().pannals.holds(object); }
  bool reaches(std::string_view name) const { return player().pointOf(name).has_value(); }

  /// Opens the place anew, which sets its dials and boards back.
  void reopen(const Where& where) {
    player().backOut();
    player().go(where);
  }

  Play play{5};
};

}  // namespace fivedoors::game5
