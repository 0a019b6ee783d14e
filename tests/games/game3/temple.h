#pragma once

#include "frame/documents/vorn3.h"
#include "tests/support/run.h"

namespace fivedoors::game3 {

/// The temple in play. What it hands out is that of the present run, so it holds after a resume too.
class Temple : public testing::Test {
 protected:
  Player& player() const { return play.player(); }
  RoomGame& game() const { return play.game(); }
  MyVar3& my() const { return play.facts<MyVar3>(); }
  void wait(Duration time) const { play.driver().wait(time); }

  bool listed(int list, int hotspot) const {
    return std::ranges::count(game().plan.hotspots.at(list - 1).list.in(my()), List::value_type(hotspot)) > 0;
  }
  void reopen(const Where& where) const {
    player().backOut();
    player().go(where);
  }

  Play play{3};
};

}  // namespace fivedoors::game3
