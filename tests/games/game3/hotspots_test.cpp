#include "tests/games/game3/temple.h"

namespace fivedoors::game3 {
namespace {

using testing::ElementsAre;

TEST_F(Temple, ACloseUpZoomsInWithInputOffButResumesAtFullSize) {
  play.touch("dor.d4");
  EXPECT_TRUE(game().clip.locked());
  EXPECT_EQ(player().clip("dc").scale(), 0);
  wait(30ms);
  EXPECT_FALSE(player().pointOf("Right_btn"));
  EXPECT_EQ(my().down_num, 1);

  const Play resumed(3, game().progressRecord());
  EXPECT_EQ(resumed.player().clip("dc").scale(), 1);
  EXPECT_TRUE(resumed.player().pointOf("dor1.Down_btn"));

  player().tap("dor1.Down_btn");
  EXPECT_EQ(my().down_num, 0);
  EXPECT_TRUE(player().pointOf("Right_btn"));
}

TEST_F(Temple, AHotspotLastsUntilItsLastPickup) {
  game().subtakeInv(Object::diamond);
  game().subtakeInv(Object::apple);
  player().go({"f3", 7});
  player().apply(Object::apple, "mc2");
  EXPECT_FALSE(my().diamond_hitted);
  player().apply(Object::diamond, "mc2");
  player().tap("pt2");
  player().backOut();
  EXPECT_TRUE(player().clip("m7")["pt1"].visible());
  EXPECT_FALSE(player().clip("m7")["pt2"].visible());

  player().go({"f3", 7});
  EXPECT_FALSE(player().pointOf("pt2"));
  play.touch("pt1");
  EXPECT_FALSE(listed(3, 7));
  EXPECT_EQ(my().down_num, 0);
  wait(450ms);
  EXPECT_EQ(player().clip("m7").label(), "end");
  player().settle();
  EXPECT_FALSE(player().pointOf("d7"));
  EXPECT_THAT(game().array, ElementsAre(Object::red1, Object::red2, Object::apple));
}

TEST_F(Temple, TheHoneyCabinetShowsItsBeeBoxInTheViewUntilItIsTaken) {
  const auto cabinet = [](const Play& in) {
    in.player().settle();
    return in.player().clip("m2")["look"].frame();
  };
  game().subtakeInv(Object::bottle);
  player().go({"f2"});
  EXPECT_EQ(cabinet(play), 1);
  player().go({"f2", 2});
  player().apply(Object::bottle, "mc2");
  player().settle();
  player().backOut();
  EXPECT_EQ(cabinet(play), 2);
  EXPECT_EQ(cabinet(Play(3, game().progressRecord())), 2);

  player().go({"f2", 2});
  play.touch("pt2");
  player().settle();
  player().backOut();
  EXPECT_TRUE(my().bees_taken);
  EXPECT_EQ(cabinet(play), 3);
}

TEST_F(Temple, TheChiselLastsUntilItsThirdMarkInAnyOrder) {
  game().subtakeInv(Object::chesel);
  for (const Where& mark : {Where{"f4", 1}, Where{"f5", 4}, Where{"f3", 2}}) {
    ASSERT_THAT(game().array, ElementsAre(Object::chesel));
    const Clip& icon = game().pannals.icon(Object::chesel);
    player().go(mark);
    player().select(Object::chesel);
    play.touch("mc2");
    EXPECT_EQ(icon.alpha(), 0);
    player().settle();
    EXPECT_EQ(icon.alpha(), 1);
  }
  EXPECT_THAT(game().array, ElementsAre());
}

TEST_F(Temple, TheWallShrineTakesNothingUntilTheFireHasFreedIt) {
  game().subtakeInv(Object::cot1);
  game().subtakeInv(Object::fire);
  player().go({"f4", 5});
  EXPECT_FALSE(player().pointOf("mc2"));

  player().go({"f4", 4});
  player().apply(Object::fire, "mc2");
  EXPECT_EQ(my().TopCount, 0);
  EXPECT_FALSE(listed(4, 4));
  player().go({"f4", 5});
  player().apply(Object::cot1, "mc2");
  EXPECT_TRUE(my().cot1_hitted);
}

TEST_F(Temple, ASaveDuringTheFourthBeesFillStillCompletesTheCells) {
  player().solveUpTo("bee4_hitted");
  player().select(Object::bee);
  play.touch("mc1");
  ASSERT_FALSE(my().All_bee);
  play.saveAndResume();
  EXPECT_TRUE(my().All_bee);
}

TEST_F(Temple, EveryPageCanBeClosedAndKeepsItsObject) {
  for (const int object : {Object::bees, Object::match, Object::map}) {
    game().subtakeInv(object);
    player().go({.page = object});
    ASSERT_TRUE(game().pageShows());
    player().tap("panel.btn");
    EXPECT_FALSE(game().pageShows());
    EXPECT_TRUE(game().pannals.holds(object));
  }
}

}  // namespace
}  // namespace fivedoors::game3
