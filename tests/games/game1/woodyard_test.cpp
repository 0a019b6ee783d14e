#include "frame/documents/vorn1.h"
#include "tests/support/run.h"

namespace fivedoors::game1 {
namespace {

using testing::ElementsAre;

class Woodyard : public testing::Test {
 protected:
  Woodyard() { play.game().clip.gotoAndStop("f3"); }

  Play play{1};
  Player& player = play.player();
  MyVar1& my = play.facts<MyVar1>();
};

TEST_F(Woodyard, TheChestOpensOnlyToItsColoursOnceTheyHaveBeenSeen) {
  const auto tryColours = [&](const std::vector<int>& colours) {
    player.backOut();
    player.go({"f3", 1});
    player.setDials(colours);
    return my.colordone;
  };
  EXPECT_FALSE(tryColours({3, 4, 2, 1}));
  my.waterclick = true;
  EXPECT_FALSE(tryColours({3, 4, 1, 2}));
  EXPECT_TRUE(tryColours({3, 4, 2, 1}));

  player.tap("wood");
  play.saveAndResume();
  EXPECT_FALSE(play.player().pointOf("wood"));
  play.player().tap("axe");
  EXPECT_THAT(play.game().array, ElementsAre(Object::axe, Object::wood));
}

TEST_F(Woodyard, TheDogGivesUpTheKeyForTheBoneAlone) {
  player.tap("ladder");
  play.game().subtakeInv(Object::bone);
  player.go({"f3", 2});
  player.apply(Object::ladder, "w1");
  EXPECT_FALSE(my.bone_hit);
  player.apply(Object::bone, "w1");
  player.tap("key2");
  EXPECT_THAT(play.game().array, ElementsAre(Object::key2, Object::ladder));
  player.backOut();
  EXPECT_FALSE(player.pointOf("m2"));
}

TEST_F(Woodyard, ARecordWrittenWhileAPickupFadesHoldsItsObject) {
  play.touch("ani_2");
  play.driver().wait(100ms);
  play.saveAndResume();
  EXPECT_THAT(play.game().array, ElementsAre(Object::ani));
  EXPECT_EQ(play.game().pannals.icon(Object::ani)["gtxt"].text(), "1");
}

}  // namespace
}  // namespace fivedoors::game1
