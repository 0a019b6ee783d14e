/*
 * Follows the third game's close-ups from opening to the last pickup, and checks that the view,
 * the hotspot lists and the inventory agree at each stage. Many tests use `touch` to stop in the
 * middle of a movement and `settle` to let it finish, and several resume from a save made in
 * between. The last test walks a table of waiting objects in playing order.
 */
#include <array>
#include <functional>

#include "tests/games/game3/temple.h"

namespace fivedoors::game3 {
namespace {

using testing::ElementsAre;

TEST_F(Temple, ACloseUpZoomsInWithInputOffButResumesAtFullSize) {
  // `touch` returns at the start of the zoom, when the close-up still has scale 0 and input is
  // locked.
  play.touch("dor.d4");
  EXPECT_TRUE(game().clip.locked());
  EXPECT_EQ(player().clip("dc").scale(), 0);
  wait(30ms);
  EXPECT_FALSE(player().pointOf("Right_btn"));
  EXPECT_EQ(my().down_num, 1);

  // The record is taken in mid-zoom, yet the second game starts with the close-up at scale 1. The
  // first game plays on by itself below.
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
  // The apple is refused here and not used up, which is why it is still among the objects at the
  // end.
  player().apply(Object::apple, "mc2");
  EXPECT_FALSE(my().diamond_hitted);
  player().apply(Object::diamond, "mc2");
  // Taking `pt2` first leaves `pt1` waiting, so the hotspot must stay open for a second visit.
  player().tap("pt2");
  player().backOut();
  EXPECT_TRUE(player().clip("m7")["pt1"].visible());
  EXPECT_FALSE(player().clip("m7")["pt2"].visible());

  player().go({"f3", 7});
  EXPECT_FALSE(player().pointOf("pt2"));
  play.touch("pt1");
  // The hotspot is retired and the close-up counted as closed at once, before the wait; the
  // picture in the view reaches its end later.
  EXPECT_FALSE(listed(3, 7));
  EXPECT_EQ(my().down_num, 0);
  wait(450ms);
  EXPECT_EQ(player().clip("m7").label(), "end");
  player().settle();
  EXPECT_FALSE(player().pointOf("d7"));
  EXPECT_THAT(game().array, ElementsAre(Object::red1, Object::red2, Object::apple));
}

TEST_F(Temple, TheHoneyCabinetShowsItsBeeBoxInTheViewUntilItIsTaken) {
  // Takes the game as a parameter so that a resumed one can be measured too. The frame is 1 before
  // the bottle is used, 2 while the box waits and 3 once it is taken.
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
  // Visits the marks out of order. After the first two uses the chisel must be back in the
  // inventory, which the assertion at the head of the loop checks; after the third it is gone.
  for (const Where& mark : {Where{"f4", 1}, Where{"f5", 4}, Where{"f3", 2}}) {
    ASSERT_THAT(game().array, ElementsAre(Object::chesel));
    const Clip& icon = game().pannals.icon(Object::chesel);
    player().go(mark);
    player().select(Object::chesel);
    play.touch("mc2");
    // The icon is hidden while the chisel is at work and returns when the movement has settled. It
    // is read after the third mark too, though the object is no longer held by then.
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
  // Using the fire closes the close-up by itself and retires its hotspot, and only then does the
  // shrine accept `cot1`.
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
  // The save has to fall before the flag rises, or the resume would have nothing left to complete.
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

// An object that waits in a close-up is drawn in the view too, and goes from there once it is taken.
TEST_F(Temple, AViewShowsWhatWaitsInItsCloseUpsUntilItIsTaken) {
  // `step` is the pickup to stop before, `picture` the symbol to look for, and `count` how many of
  // them the view shows until then: four for the bees, one for the rest.
  struct Waiting {
    std::string step;
    Where closeUp;
    std::string picture;
    int count = 1;
  };
  // In the order in which the game's player reaches them.
  const std::array waiting{
      Waiting{"honey_taken", {"f2", 2}, "#obj-honey"}, Waiting{"fish_taken", {"f3", 5}, "#obj-fish"},
      Waiting{"cot1_taken", {"main", 4}, "#obj-cot1"}, Waiting{"cot2_taken", {"f4", 5}, "#obj-cot2"},
      Waiting{"vandu_taken", {"f3", 1}, "#obj-vandu"}, Waiting{"bee1_taken", {"main", 1}, "#obj-bee", 4},
      Waiting{"hock_taken", {"f5", 6}, "#obj-hock"},   Waiting{"diamond_taken", {"f2", 6}, "#obj-diamond"},
      Waiting{"king_taken", {"f5", 7}, "#obj-king"},   Waiting{"yellow_taken", {"f3", 8}, "#obj-yellow"},
      Waiting{"map_taken", {"f4", 6}, "#obj-map"}};
  const auto inSight = [this](const Waiting& thing) {
    player().backOut();
    player().go({thing.closeUp.view});
    player().settle();
    int shown = 0;
    // Walks the clip tree and skips everything under a hidden clip, since a child may be marked
    // visible and still not be seen. It is a `std::function` because the lambda calls itself.
    const std::function<void(const Clip&)> count = [&](const Clip& clip) {
      if (!clip.visible()) return;
      if (clip.symbol().name == thing.picture) ++shown;
      for (const auto& child : clip.children()) count(*child);
    };
    count(player().clip("m" + std::to_string(thing.closeUp.slot)));
    return shown;
  };
  for (const Waiting& thing : waiting) {
    SCOPED_TRACE(thing.step);
    player().solveUpTo(thing.step);
    EXPECT_EQ(inSight(thing), thing.count);
    play.saveAndResume();
    EXPECT_EQ(inSight(thing), thing.count) << "after a resume";
    player().go(thing.closeUp);
    player().tap("pt1");
    player().settle();
    // One pickup removes one picture: the bees go from 4 to 3, the others from 1 to 0.
    EXPECT_EQ(inSight(thing), thing.count - 1);
  }
}

}  // namespace
}  // namespace fivedoors::game3
