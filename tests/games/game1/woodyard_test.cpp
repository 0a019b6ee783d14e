/*
 * Checks the chest, the dog and a pickup in view f3, where the fixture starts each test. The
 * expected inventories list the newest object first, so axe before wood means that wood was taken
 * earlier.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;

class Woodyard : public OrchardPlay {
 protected:
  Woodyard() { visit("f3"); }
};

TEST_F(Woodyard, TheChestKeepsWhatIsLeftInItOverAResume) {
  my().waterclick = true;
  player().go({"f3", 1});
  // The code of the colordone lock, which needs waterclick to be set.
  player().setDials({3, 4, 2, 1});
  player().tap("wood");
  play.saveAndResume();
  EXPECT_FALSE(player().pointOf("wood"));
  player().tap("axe");
  EXPECT_THAT(play.game().array, ElementsAre(Object::axe, Object::wood));
}

TEST_F(Woodyard, TheDogGivesUpTheKeyForTheBoneAlone) {
  player().tap("ladder");
  play.game().subtakeInv(Object::bone);
  player().go({"f3", 2});
  player().apply(Object::ladder, "w1");
  EXPECT_FALSE(my().bone_hit);
  player().apply(Object::bone, "w1");
  player().tap("key2");
  EXPECT_THAT(play.game().array, ElementsAre(Object::key2, Object::ladder));
  player().backOut();
  EXPECT_FALSE(player().pointOf("m2"));
}

TEST_F(Woodyard, ARecordWrittenWhileAPickupFadesHoldsItsObject) {
  play.touch("ani_2");
  // The record is written 100 ms into the fade; the object must be there after the resume, and
  // counted once.
  play.driver().wait(100ms);
  play.saveAndResume();
  EXPECT_THAT(play.game().array, ElementsAre(Object::ani));
  EXPECT_EQ(play.game().pannals.icon(Object::ani)["gtxt"].text(), "1");
}

}  // namespace
}  // namespace fivedoors::game1
