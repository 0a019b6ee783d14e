#pragma once

#include "tests/support/run.h"

namespace fivedoors {

/// A test for each of the five games, freshly started.
class EachGame : public testing::TestWithParam<int> {
 protected:
  /// This game's row of a table of five.
  template <class Row>
  Row row(const Row (&table)[5]) const {
    return table[GetParam() - 1];
  }
  RoomGame& game() const { return play.game(); }
  Player& player() const { return play.player(); }
  void wait(Duration time) const { play.driver().wait(time); }
  std::vector<std::string> events() const { return play.device().takeEvents(); }

  /// The starts and stops of the music among them.
  std::vector<std::string> heard() const {
    std::vector<std::string> all = events();
    std::erase_if(all, [](const std::string& event) { return event != "music" && event != "silence"; });
    return all;
  }

  /// Objects that neither stack nor open a page, as the result of taking that many.
  std::vector<int> takePlain(std::size_t count) const {
    for (int object = 3; game().array.size() < count; ++object) {
      const bool neverGiven = GetParam() == 4 && object == 17;
      if (neverGiven || game().stackOf(object) != nullptr ||
          std::ranges::count(game().plan.panel.pages, object, &ExaminePage::object) > 0) {
        continue;
      }
      game().subtakeInv(object);
      player().settle();
    }
    return game().array;
  }

  void expectLaidOut() const {
    for (int slot = 0; const int object : game().array) {
      const Clip& icon = game().pannals.icon(object);
      EXPECT_EQ(icon.position(), game().pannals.anchor(slot++).position()) << object;
      EXPECT_TRUE(icon.scale() == 1 && icon.rotation() == 0 && !icon.glow()) << object;
    }
  }

  Play play{GetParam()};
};

#define FOR_EACH_GAME(Suite) \
  using Suite = EachGame;    \
  INSTANTIATE_TEST_SUITE_P(Game, Suite, testing::Range(1, 6), testing::PrintToStringParamName())

}  // namespace fivedoors
