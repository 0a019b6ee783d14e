/*
 * Plays the second game and checks when its objects can be taken or used and what the view then
 * draws. The tests set flags by hand or play up to just before a named step with `reach`, go to a
 * place, act through `player`, and read the flags in `my` or the objects held in
 * `play.game().array`.
 */
#include "tests/games/game2/house.h"

namespace fivedoors::game2 {
namespace {

using testing::ElementsAre;

// Whether the part of a slot that play changes shows its changed look, as the view draws it. A part that is
// gone has not.
bool changed(const Clip& slot, std::string_view part) {
  // The first match is the one that counts. The emptiness check has to come before `at(0)`, which
  // would throw for a part that is gone.
  const auto found = clipsNamed(slot, part);
  return !found.empty() && found.at(0)->frame() == found.at(0)->frames();
}

TEST_F(House, TheToyKeepsItsKeyUntilTheBillIsReadWhichOutlastsTheSeaChest) {
  // Tells whether the key shows after eleven taps on the toy's page. The twelfth tap, made by the
  // caller, then leaves the toy as it is or swaps it for `toyAns` and closes the page.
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
  // The cup comes too early here, so neither flag may rise, and the cup stays selected instead of
  // being used up.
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
  // Finds the slot anew on each call, so no clip is kept across a `reach`.
  const auto chest = [&](std::string_view part) { return changed(play.game().clip["dor5.dor.m5"], part); };
  reach("puzzlesolved1", {"f4"});
  EXPECT_FALSE(chest("move"));
  reach("toy_taken", {"f4"});
  EXPECT_TRUE(chest("move"));
  EXPECT_FALSE(chest("prize1"));
  reach("cup_taken", {"f4"});
  EXPECT_TRUE(chest("prize1"));
}

TEST_F(House, TheViewShowsTheBeetleInItsBedUntilTheLidSwingsOpen) {
  const auto game = [&](std::string_view part) { return changed(play.game().clip["dor5.dor.m4"], part); };
  reach("vandu_hitted", {"f4"});
  EXPECT_FALSE(game("fitted"));
  reach("puzzlesolved13", {"f4"});
  EXPECT_TRUE(game("fitted"));
  EXPECT_FALSE(game("move"));
  reach("puzzlesolved8", {"f4"});
  EXPECT_TRUE(game("move"));
  // `changed` is false for a missing part as well as for one not on its last frame, so a beetle
  // that has left reads the same as one never fitted.
  EXPECT_FALSE(game("fitted")) << "it leaves with the lid";
}

}  // namespace
}  // namespace fivedoors::game2
