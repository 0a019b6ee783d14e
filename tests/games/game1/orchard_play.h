#pragma once

#include <algorithm>

#include "frame/documents/vorn1.h"
#include "frame/kinds/zoom_chooser.h"
#include "tests/support/run.h"

namespace fivedoors::game1 {

/// The Orchard Gate from a fresh start. What it hands out stays good across a resume.
class OrchardPlay : public testing::Test {
 protected:
  Player& player() const { return play.player(); }
  MyVar1& my() const { return play.facts<MyVar1>(); }

  /// Opens the close-up anew.
  void reopen(const Where& where) const {
    player().backOut();
    player().go(where);
  }
  bool opens(const Where& where) const {
    player().go({where.view});
    return tapPoint(player().behaviour<ZoomChooser>().clip.child("m", where.slot)).has_value();
  }
  /// How often the sound has played since the last call.
  long heard(const std::string& sound) const {
    return std::ranges::count(play.device().takeEvents(), "sound " + sound);
  }

  Play play{1};
};

}  // namespace fivedoors::game1
