/*
 * Checks the clock, the keys and the magnet of the study, mostly by what the inventory array holds
 * and which clips are offered afterwards. Device events are drained before a visit, so that only
 * the sounds of that visit are judged.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Study = OrchardPlay;

TEST_F(Study, TheClockTakesOneCogAtATimeAndKeepsItsKeyOnOffer) {
  const auto fitCog = [&] {
    // Reset for each cog, so that the tap with nothing selected can be seen to leave the count
    // alone.
    my().IconCount1 = 1;
    give({Object::yellow});
    play.device().takeEvents();
    visit("f5", 3);
    EXPECT_THAT(play.device().takeEvents(), Contains("sound numtext"));
    player().tap("mc.w1");
    EXPECT_EQ(my().IconCount1, 1) << "nothing was selected";
    player().apply(Object::yellow, "mc.w1");
    EXPECT_THAT(play.game().array, IsEmpty());
  };
  fitCog();
  EXPECT_TRUE(shown("d1"));
  EXPECT_FALSE(shown("d2"));
  EXPECT_FALSE(my().yellow_hit);
  // The second cog completes the clock: the next visit is silent and offers key3, and taking that
  // closes the slot.
  fitCog();

  play.device().takeEvents();
  visit("f5", 3);
  EXPECT_THAT(play.device().takeEvents(), Not(Contains("sound numtext")));
  player().tap("key3");
  player().backOut();
  EXPECT_FALSE(offered("m3"));
  EXPECT_THAT(play.game().array, ElementsAre(Object::key3));
}

TEST_F(Study, OnlyTheSilverKeyOpensTheWayToTheNursery) {
  give({Object::key2, Object::key3});
  visit("f5", 1);
  player().apply(Object::key2, "mc.w1");
  player().backOut();
  EXPECT_FALSE(offered("Right_btn"));
  // A refused key stays selected in the inventory instead of being used up.
  EXPECT_TRUE(play.game().pannals.selected(Object::key2));

  visit("f5", 1);
  player().apply(Object::key3, "mc.w1");
  EXPECT_FALSE(offered("m1"));
  player().tap("Right_btn");
  EXPECT_EQ(play.game().clip.label(), "f6");
}

TEST_F(Study, TheMagnetComesBackFromEveryHoleButTheLastWhereItLooksStuck) {
  constexpr int kTakeable = 1;
  constexpr int kStuck = 2;
  // With this flag preset, two holes are left to play: f8 gives the magnet back, f5 keeps it.
  my().magnet1_hit = true;
  give({Object::magnet});
  visit("f8");
  player().apply(Object::magnet, "w1");
  EXPECT_EQ(player().clip("magnet3").frame(), kTakeable);
  player().tap("magnet3");
  visit("f5");
  player().apply(Object::magnet, "w1");
  EXPECT_TRUE(shown("magnet2"));
  EXPECT_FALSE(offered("magnet2"));
  EXPECT_EQ(player().clip("magnet2").frame(), kStuck);
  player().tap("round2");

  // The magnet must not reappear here, though this hole's round4 can still be taken after the
  // other.
  visit("f8");
  EXPECT_FALSE(shown("magnet3"));
  player().tap("round4");
  EXPECT_THAT(play.game().array, ElementsAre(Object::round4, Object::round2));
  visit("f5");
  EXPECT_EQ(player().clip("magnet2").frame(), kStuck);
}

}  // namespace
}  // namespace fivedoors::game1
