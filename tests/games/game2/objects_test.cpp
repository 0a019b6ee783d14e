#include "tests/games/game2/house.h"

namespace fivedoors::game2 {
namespace {

using testing::ElementsAre;

TEST_F(House, TheToyKeepsItsKeyUntilTheBillIsReadWhichOutlastsTheSeaChest) {
  const auto raiseFlags = [&] {
    reopen({.page = Object::toy});
    for (int i = 0; i < 11; ++i) player.tap("mc");
    return player.clip("mc")["key"].visible();
  };
  my.seen_1 = my.seen_2 = true;
  reopen({"f4", 5});
  player.tap("mc");
  player.setDials({10, 2, 2, 6});
  player.tap("pt1");

  EXPECT_FALSE(raiseFlags());
  player.tap("mc");
  EXPECT_THAT(play.game().array, ElementsAre(Object::toy));

  reopen({"f1", 1});
  EXPECT_TRUE(raiseFlags());
  player.tap("mc");
  EXPECT_THAT(play.game().array, ElementsAre(Object::toyAns));
  EXPECT_FALSE(play.game().pageShows());
}

TEST_F(House, TheCaskTakesTheMalletBeforeTheCup) {
  const Where cask{"f1", 6};
  reach("hammer_hitted", cask);
  player.apply(Object::cup, "mc");
  EXPECT_FALSE(my.hammer_hitted || my.cup_hitted);
  EXPECT_TRUE(play.game().pannals.selected(Object::cup));

  player.apply(Object::hammer, "mc");
  reopen(cask);
  player.apply(Object::cup, "mc1");
  reopen(cask);
  player.tap("pt1");
  EXPECT_THAT(play.game().array, ElementsAre(Object::water));
}

TEST_F(House, TheViewShowsTheChestAsPlayHasLeftIt) {
  const auto changed = [&](std::string_view part) {
    const Clip& clip = *clipsNamed(play.game().clip["dor5.dor.m5"], part).at(0);
    return clip.frame() == clip.frames();
  };
  reach("puzzlesolved1", {"f4"});
  EXPECT_FALSE(changed("move"));
  reach("toy_taken", {"f4"});
  EXPECT_TRUE(changed("move"));
  EXPECT_FALSE(changed("prize1"));
  reach("cup_taken", {"f4"});
  EXPECT_TRUE(changed("prize1"));
}

TEST_F(House, TheViewShowsTheBeetleInItsBedUntilTheLidSwingsOpen) {
  const auto changed = [&](std::string_view part) {
    const auto found = clipsNamed(play.game().clip["dor5.dor.m4"], part);
    return !found.empty() && found.at(0)->frame() == found.at(0)->frames();
  };
  reach("vandu_hitted", {"f4"});
  EXPECT_FALSE(changed("fitted"));
  reach("puzzlesolved13", {"f4"});
  EXPECT_TRUE(changed("fitted"));
  EXPECT_FALSE(changed("move"));
  reach("puzzlesolved8", {"f4"});
  EXPECT_TRUE(changed("move"));
  EXPECT_FALSE(changed("fitted")) << "it leaves with the lid";
}

}  // namespace
}  // namespace fivedoors::game2
