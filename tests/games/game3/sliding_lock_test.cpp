/*
 * Slides the tiles of the third game's sliding lock by tapping cells. It checks which slides the
 * grooves and the notch refuse, then plays the whole solution and collects the match from the
 * view.
 */
#include "tests/games/game3/temple.h"

namespace fivedoors::game3 {
namespace {

class SlidingLock : public Temple {
 protected:
  SlidingLock() { player().go({"f2", 5}); }

  // Whether the tile moved.
  bool slide(int cell) {
    // `auto` makes a copy, so the board after the tap is compared with its earlier state and not
    // with itself.
    const auto before = player().behaviour<SlidePuzzle>().board();
    player().tap("dc.m" + std::to_string(cell));
    return player().behaviour<SlidePuzzle>().board() != before;
  }
  // Returns nothing because a failed `ASSERT` leaves its function with a plain return. That ends
  // this list of slides but not the calling test.
  void slideAll(std::initializer_list<int> cells) {
    for (const int cell : cells) ASSERT_TRUE(slide(cell)) << cell;
  }
};

TEST_F(SlidingLock, TheGroovesAndTheNotchWorkOneWay) {
  slideAll({9, 15});
  EXPECT_FALSE(slide(14)) << "fixed";
  EXPECT_FALSE(slide(20)) << "up a groove";
  slideAll({9, 10, 11, 12, 18});
  EXPECT_FALSE(slide(23)) << "up a groove";
  slideAll({24});
  EXPECT_FALSE(slide(18)) << "down past the notch";
  slideAll({23, 18});

  reopen({"f2", 5});
  slideAll({2, 1, 7, 13, 19, 20, 15});
  EXPECT_FALSE(my().puzzlesolved7);
}

TEST_F(SlidingLock, Takes78MovesAndItsMatchCanBeReachedWhileItsHotspotIsStillListed) {
  const auto slides = player().slidesToGoal();
  ASSERT_EQ(slides.size(), 78);
  for (const auto& move : slides) {
    // Checked before every move, so the flag may rise only with the 78th.
    EXPECT_FALSE(my().puzzlesolved7);
    play.touch("dc.m" + std::to_string(move.first));
    // Gives each slide time to end before the next cell is touched.
    wait(410ms);
  }
  play.saveAndResume();
  player().backOut();
  ASSERT_TRUE(listed(2, 5));
  play.driver().tap(player().clip("m5.pt1").stagePosition());
  EXPECT_TRUE(my().match_taken);
}

}  // namespace
}  // namespace fivedoors::game3
