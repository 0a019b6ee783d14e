#pragma once

#include <algorithm>

#include "frame/documents/vorn1.h"
#include "frame/kinds/zoom_chooser.h"
#include "tests/support/run.h"
#include "tools/players/game1/moves.h"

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
  /// Jumps to the view, and opens the close-up afresh.
  void visit(const char* view, int slot = 0) const {
    player().backOut();
    play.game().clip.gotoAndStop(view);
    player().go({view, slot});
  }
  void give(std::initializer_list<int> objects) const {
    for (const int object : objects) {
      play.game().subtakeInv(object);
      player().settle();
    }
  }
  void tapEach(const std::string& stem, const std::vector<int>& numbers) const {
    for (const int number : numbers) player().tap(stem + std::to_string(number));
  }
  bool offered(std::string_view name) const { return player().pointOf(name).has_value(); }
  bool shown(std::string_view name) const { return !clipsNamed(play.game().clip, name).empty(); }
  /// How often the sound has played since the last call.
  long heard(const std::string& sound) const {
    return std::ranges::count(play.device().takeEvents(), "sound " + sound);
  }

  Play play{1};
};

}  // namespace fivedoors::game1
