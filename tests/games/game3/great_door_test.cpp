/*
 * Draws paths through the dots of the third game's great door and follows the ending that they
 * start. The fixture hands over the map unread, since reading it is a condition of its own, and
 * `opensTo` reopens the door, makes the drags in order and reports the solved flag.
 */
#include "tests/games/game3/temple.h"
#include "tools/players/game3/moves.h"

namespace fivedoors::game3 {
namespace {

using Dots = std::vector<int>;
// The order matters and is not plain counting: 8 comes between 4 and 5, and 13 comes between 11
// and 12.
const Dots kRed{1, 2, 3, 4, 8, 5, 6, 7};
const Dots kGreen{9, 10, 11, 13, 12, 14, 15, 16};

class GreatDoor : public Temple {
 protected:
  GreatDoor() { game().subtakeInv(Object::map); }

  void readMap() { player().go({.page = Object::map}); }
  bool opensTo(const std::vector<Dots>& drags) {
    reopen({"f5", 1});
    player().tap("mc");
    for (const Dots& dots : drags) dragThrough(player(), dots);
    return my().puzzlesolved6;
  }
};

TEST_F(GreatDoor, OpensOnlyToBothPathsOnceTheMapHasBeenRead) {
  EXPECT_FALSE(opensTo({kRed, kGreen}));
  readMap();
  EXPECT_FALSE(opensTo({kRed}));
  // A red path drawn in the wrong order is not mended by drawing the right one later.
  EXPECT_FALSE(opensTo({{1, 2, 3, 4, 5, 6, 7, 8}, kGreen, kRed}));
  EXPECT_FALSE(opensTo({kRed, {9, 10, 11, 12, 13, 14, 15, 16}}));

  // A path may be drawn in pieces, and a drag passes over the other colour.
  EXPECT_TRUE(opensTo({{9, 10, 7, 11}, kRed, {10, 13, 12, 14, 15, 16}}));
  EXPECT_FALSE(game().pannals.holds(Object::map));
  player().settle();
  EXPECT_TRUE(game().onFinalPage());
}

TEST_F(GreatDoor, ADragEndsWhereverTheFingerIsLifted) {
  readMap();
  // Without drags this just brings up the door's dots; the result does not matter.
  opensTo({});
  const Point overTheBar{40, 240};
  play.driver().press(player().clip("d1").stagePosition());
  wait(70ms);
  play.driver().move(overTheBar);
  play.driver().release(overTheBar);
  // The finger is already up, so passing over dot 7 must not add it to the path begun at dot 1.
  play.driver().move(player().clip("d7").stagePosition());
  wait(70ms);

  dragThrough(player(), kRed);
  dragThrough(player(), kGreen);
  EXPECT_TRUE(my().puzzlesolved6);
}

TEST_F(GreatDoor, AResumeFromAnyMomentOfTheEndingReachesTheFinalPageUnaided) {
  readMap();
  ASSERT_TRUE(opensTo({kRed, kGreen}));
  const Record solved = game().progressRecord();
  wait(2s);
  ASSERT_TRUE(my().open5);

  // Resumes both from the moment of solving and from two seconds later, when `open5` is set.
  for (const Record& record : {solved, game().progressRecord()}) {
    const Play resumed(3, record);
    resumed.player().settle();
    EXPECT_TRUE(resumed.game().onFinalPage());
  }
}

}  // namespace
}  // namespace fivedoors::game3
