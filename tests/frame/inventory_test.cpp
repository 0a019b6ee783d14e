/*
 * Puts the inventory strip of the five games through taking, selecting, using, paging, stacking
 * and examining. Most cases run once per game, and row() picks the value expected of the current
 * one, so the entries of a table follow the game numbers 1 to 5. Objects enter through subtakeInv
 * or pickUp, after which a test either settles the animation or steps the clock to an exact
 * boundary. Checks on sounds need the event log emptied first, which is what a bare call of
 * events() is for.
 */
#include "tests/frame/games.h"

namespace fivedoors {
namespace {

using namespace testing;

FOR_EACH_GAME(Inventory);

// New objects go to the front of the array, so back() is the oldest and lies furthest along the
// strip. Selecting it must bring up page 1 first, or the return to the first page would prove
// nothing.
TEST_P(Inventory, ATakeBlocksInputForItsTimeAndEndsOnTheFirstPage) {
  takePlain(6);
  player().select(game().array.back());
  ASSERT_EQ(game().pannals.page(), 1);

  events();
  game().subtakeInv(16);
  EXPECT_THAT(events(), ElementsAre("sound object"));
  // Pins the length of the lock to the millisecond: in game 2 input is still blocked at 1599 ms
  // and free at 1600 ms.
  wait(row<Duration>({1000ms, 1600ms, 1300ms, 1250ms, 1300ms}) - 1ms);
  EXPECT_TRUE(game().clip.locked());
  wait(1ms);
  EXPECT_FALSE(game().clip.locked());

  player().settle();
  EXPECT_EQ(game().array.front(), 16);
  EXPECT_EQ(game().pannals.content().position(), Point{});
  // Only game 4 keeps the earlier selection through a take.
  EXPECT_EQ(game().pannals.selected(game().array.back()), GetParam() == 4);
  expectLaidOut();
}

TEST_P(Inventory, EachOfTwoOverlappingTakesFinishesItsOwnIcon) {
  // Counted before the takes, so that any sparkle clip still attached at the end shows up as a
  // difference.
  const std::size_t clips = game().clip.children().size();
  game().subtakeInv(7);
  // The second take starts while the first is still under way; the call goes straight to the game,
  // so the input lock does not hold it up.
  wait(520ms);
  game().subtakeInv(8);
  player().settle();
  EXPECT_THAT(game().array, ElementsAre(8, 7));
  expectLaidOut();
  EXPECT_EQ(game().clip.children().size(), clips) << "sparkles are left over";
}

TEST_P(Inventory, OneIconIsSelectedAndNamedAtATime) {
  // In games 2 and 3 a second tap on the selected icon lets go of it, and moving the selection
  // makes one sound; in the others the icon stays selected and the move is silent.
  const bool toggles = row({false, true, true, false, false});
  // What is added to the object number to get the frame of the name text, or -1 where no name is
  // checked. Object 5 would be frame 6 in game 1 and frame 5 in games 2 and 3.
  const int nameOffset = row({1, 0, 0, -1, -1});
  const std::vector<int> held = takePlain(2);
  player().select(held[0]);
  events();
  player().select(held[1]);
  EXPECT_EQ(events().size(), toggles ? 1 : 0);
  EXPECT_FALSE(game().pannals.selected(held[0]));
  // An anchor's frame marks the selection: 1 is plain and 2 is selected.
  EXPECT_EQ(game().pannals.anchor(0).frame(), 1);
  EXPECT_EQ(game().pannals.anchor(1).frame(), 2);
  if (nameOffset >= 0) {
    EXPECT_EQ(game().clip["ntxt"].frame(), held[1] + nameOffset);
  }
  player().tap(game().pannals.icon(held[1]).name());
  EXPECT_EQ(game().pannals.selected(held[1]), !toggles);
}

TEST_P(Inventory, UsingAnObjectClosesTheGap) {
  // The middle one of three is used, so that the last has to move up from slot 2 to slot 1.
  const std::vector<int> held = takePlain(3);
  player().select(held[1]);
  game().coomonremo();
  player().settle();
  EXPECT_THAT(game().array, ElementsAre(held[0], held[2]));
  EXPECT_FALSE(game().pannals.selected(held[1]));
  EXPECT_FALSE(tapPoint(game().pannals.icon(held[1])));
  const double y = game().pannals.anchor(1).y();
  // A used icon is parked where it cannot be tapped. Games 2 and 3 move it sideways at the height
  // of the slot it held, the others to one fixed point.
  EXPECT_EQ(game().pannals.icon(held[1]).position(),
            row<Point>({{1500, 1000}, {-500, y}, {1000, y}, {1500, 1000}, {1500, 1000}}));
  expectLaidOut();
}

TEST_P(Inventory, TheStripPagesWithinItsBounds) {
  struct Strip {
    const char* forward;
    const char* back;
    Point last;
    Duration time;
    bool keepsSelection;
  };
  const Strip strip = row<Strip>({{"mov_up1", "mov_dwn", {-963, 0}, 1500ms, true},
                                  {"mov_up1", "mov_dwn", {0, -1140}, 1300ms, false},
                                  {"mov_up1", "mov_dwn", {0, -1140}, 1300ms, false},
                                  {"mov_up1", "mov_dwn", {-1282, 0}, 1000ms, true},
                                  {"Up_Arr", "Down_Arr", {0, -1560}, 500ms, false}});
  const int object = takePlain(1).front();
  player().select(object);
  // Going back from the first page must do nothing at all: no lock, and no loss of the selection.
  play.touch(strip.back);
  EXPECT_TRUE(!game().clip.locked() && game().pannals.selected(object));

  play.touch(strip.forward);
  wait(strip.time - 1ms);
  EXPECT_TRUE(game().clip.locked());
  wait(1ms);
  // More taps than there are pages, so the strip has to stop at its last position instead of
  // running on.
  for (int i = 0; i < 6; ++i) player().tap(strip.forward);
  EXPECT_EQ(game().pannals.content().position(), strip.last);
  EXPECT_EQ(game().pannals.selected(object), strip.keepsSelection);
  for (int i = 0; i < 6; ++i) player().tap(strip.back);
  EXPECT_EQ(game().pannals.content().position(), Point{});
}

TEST_P(Inventory, UnitsOfAStackShareOneIconUntilTheLastIsUsed) {
  // Game 2 has no stacks, so there the loop is empty and only the size check counts.
  const auto stacked = row<std::vector<int>>({{2, 10, 14}, {}, {15}, {1, 12}, {4, 19, 35, 43}});
  // How long a second unit takes to arrive. With 0 ms, as in game 5, the count rises at once and
  // input is not locked.
  const Duration furtherUnit = row<Duration>({300ms, 0ms, 700ms, 700ms, 0ms});
  ASSERT_EQ(game().plan.stacks.size(), stacked.size());
  for (const int object : stacked) {
    const auto count = [&] { return game().pannals.icon(object)["gtxt"].text(); };
    const auto takeUnit = [&] { game().pickUp(game().clip.addLayer(), object, [] {}); };
    takeUnit();
    player().settle();
    EXPECT_EQ(count(), "1");
    takeUnit();
    EXPECT_EQ(game().clip.locked(), furtherUnit > 0ms);
    if (furtherUnit > 0ms) {
      EXPECT_EQ(count(), "1") << "before the unit has arrived";
    }
    wait(furtherUnit);
    EXPECT_FALSE(game().clip.locked());
    EXPECT_THAT(game().array, ElementsAre(object));
    EXPECT_EQ(count(), "2");

    // Spending one of two units only lowers the count; spending the last also removes the icon,
    // which leaves the array empty for the next object of the loop.
    game().spend(object, 1);
    EXPECT_TRUE(count() == "1" && game().pannals.holds(object));
    game().spend(object, 1);
    EXPECT_THAT(game().array, IsEmpty());
    EXPECT_FALSE(tapPoint(game().pannals.icon(object)));
  }
}

TEST(Inventory3, TheSparklesRiseFromThePickupAndThenLeaveTheScreen) {
  constexpr int kBee = 15;
  Play play(3);
  RoomGame& game = play.game();
  for (int bee = 1; bee <= 2; ++bee) {
    Clip& pickup = game.clip.addLayer();
    pickup.moveTo({300, 200});
    game.pickUp(pickup, kBee, [] {});
    play.driver().wait(250ms);
    const Clip& star = *game.clip.children().back();
    EXPECT_EQ(star.symbol().name, "Star");
    EXPECT_NEAR(star.x(), 300, 30);
    EXPECT_NEAR(star.y(), 185, 15);

    play.driver().wait(150ms);
    EXPECT_EQ(game.clip["called1"].x(), 1000);
    // Only the second bee finds its icon already in the strip, so only then does the animation sit
    // on the icon.
    EXPECT_EQ(game.pannals.content()["anim"].position() == game.pannals.icon(kBee).position(), bee == 2);
    play.player().settle();
    EXPECT_EQ(game.pannals.content()["anim"].x(), 500);
  }
}

TEST_P(Inventory, AnExaminedObjectOpensItsPageWhichNoOtherReplaces) {
  const auto examined = row<std::vector<int>>(
      {{31}, {1, 6}, {10, 18, 26}, {4, 19, 20, 3, 11, 18}, {34, 3, 33, 22, 23, 37, 40, 13}});
  game().clip.gotoAndStop("f1");
  for (const int object : examined) {
    game().subtakeInv(object);
    player().settle();
  }
  // The pages lie on the panel's frames from 2 on, in the order of the table, so the first object
  // listed opens frame 2 and the next frame 3.
  for (int frame = 2; const int object : examined) {
    player().select(object);
    EXPECT_EQ(game().clip["panel"].frame(), frame);
    EXPECT_EQ(game().pannals.selected(object), row({true, false, true, false, true}));
    if (GetParam() == 4) {
      EXPECT_FALSE(game().clip["next_bg"].visible());
    }
    // Tries to open another page over this one. Game 1 has a single examined object, which is then
    // selected again itself.
    player().select(examined.front() == object ? examined.back() : examined.front());
    EXPECT_EQ(game().clip["panel"].frame(), frame++);
    player().tap("panel.btn");
    EXPECT_FALSE(game().pageShows());
    EXPECT_EQ(game().clip.label(), "f1");
    EXPECT_TRUE(player().pointOf(GetParam() == 4 ? "next_bg" : "Left_btn"));
    game().panMdFun();
  }
}

}  // namespace
}  // namespace fivedoors
