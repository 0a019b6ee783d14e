#pragma once

#include "frame/documents/vorn2.h"
#include "tests/support/run.h"

namespace fivedoors::game2 {

/// A fresh game of The Captain's House.
class House : public testing::Test {
 protected:
  /// Plays up to the step of that name, and opens a close-up afresh.
  void reach(std::string_view step, const Where& where) {
    player.solveUpTo(step);
    reopen(where);
  }
  void reopen(const Where& where) {
    player.backOut();
    player.go(where);
  }
  /// Taps this very clip, and does not wait.
  void touch(const Clip& clip) { play.driver().tap(tapPoint(clip).value()); }
  void tap(const Clip& clip) {
    touch(clip);
    player.settle();
  }

  Play play{2};
  Player& player = play.player();
  MyVar2& my = play.facts<MyVar2>();
};

}  // namespace fivedoors::game2
