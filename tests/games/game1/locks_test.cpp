/*
 * Plays each dial lock of the kLocks table in a running game: one parameterised test checks its
 * code, its clue flags and the slots it closes, another how a dial counts taps. Attempts go
 * through tryCode, which reopens the lock first, while the tests switch clue flags directly in the
 * shared facts between attempts. The Clues tests play up to a named step and then check single
 * rules about what a clue or a scene still allows.
 */
#include "tests/games/game1/orchard_play.h"

namespace fivedoors::game1 {
namespace {

struct Lock {
  std::string name;
  Flag solved;
  Where where;
  std::vector<int> code;
  std::vector<Flag> clues;
  std::vector<Where> retires;
};

// PrintToStringParamName builds the test's suffix from this output, so each name must be unique
// and hold only letters, digits and underscores.
void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

class DialLocks : public OrchardPlay, public testing::WithParamInterface<Lock> {
 protected:
  bool tryCode(const std::vector<int>& code) {
    reopen(GetParam().where);
    player().setDials(code);
    return play.game().holds(GetParam().solved);
  }
};

// The attempts run from refused to accepted, because the right code closes the lock's own slot and
// no later tryCode could reopen it. The slots to be retired are opened first, so that their
// closing at the end is a real change.
TEST_P(DialLocks, OpenOnlyToTheirCodeWithEveryClueSeenAndRetireTheirSlots) {
  const Lock& lock = GetParam();
  player().solveUpTo(lock.name);
  for (const Where& slot : lock.retires) EXPECT_TRUE(opens(slot)) << slot.view << " m" << slot.slot;

  for (const Flag clue : lock.clues) {
    clue.in(my()) = false;
    EXPECT_FALSE(tryCode(lock.code)) << "without " << my().keyOf(&clue.in(my()));
    clue.in(my()) = true;
  }
  std::vector<int> wrong = lock.code;
  // Lowers the first dial only, so 3, 4, 2, 1 becomes 2, 4, 2, 1. The table's codes all begin with
  // 2 or more, which keeps the face at 1 or above.
  --wrong.front();
  EXPECT_FALSE(tryCode(wrong));
  EXPECT_TRUE(tryCode(lock.code));

  EXPECT_FALSE(opens(lock.where));
  for (const Where& slot : lock.retires) EXPECT_FALSE(opens(slot)) << slot.view << " m" << slot.slot;
}

TEST_P(DialLocks, TurnOnceForEachOfTwoTapsAThirdOfASecondApart) {
  player().solveUpTo(GetParam().name);
  reopen(GetParam().where);
  const Point dial = player().pointOf("d1").value();
  // One round takes 80 + 270 = 350 ms. Two single steps from frame 1 end at 3, so a swallowed or
  // doubled tap would show.
  for (int tap = 0; tap < 2; ++tap) {
    play.driver().press(dial);
    play.driver().wait(80ms);
    play.driver().release(dial);
    play.driver().wait(270ms);
  }
  EXPECT_EQ(player().clip("d1").frame(), 3);
}

const Lock kLocks[] = {
    {"colordone", &MyVar1::colordone, {"f3", 1}, {3, 4, 2, 1}, {&MyVar1::waterclick}, {{"f1", 5}}},
    {"num2310", &MyVar1::num2310, {"f1", 1}, {4, 5, 3, 2}, {&MyVar1::axe_hit}, {}},
    {"num1952", &MyVar1::num1952, {"f2", 3}, {3, 11, 7, 4}, {&MyVar1::breadknow}, {{"f4", 5}}},
    {"smile",
     &MyVar1::smile,
     {"f4", 2},
     {5, 11, 4, 8, 10},
     {&MyVar1::smknow, &MyVar1::ileknow},
     {{"f4", 1}, {"f5", 2}}},
    {"colordone1", &MyVar1::colordone1, {"f8", 2}, {4, 2, 3, 5}, {&MyVar1::scope_hit}, {{"f6", 1}}},
    {"balldone",
     &MyVar1::balldone,
     {"f1", 2},
     {2, 3, 2},
     {&MyVar1::apple, &MyVar1::orange, &MyVar1::banana},
     {{"f1", 4}, {"f2", 5}, {"f7", 2}}},
};
INSTANTIATE_TEST_SUITE_P(, DialLocks, testing::ValuesIn(kLocks), testing::PrintToStringParamName());

using Clues = OrchardPlay;

TEST_F(Clues, AfterAQuickMazeTheWordLockNeedsNoSampler) {
  player().solveUpTo("oven");
  // Setting the flag by hand replaces the maze run. Slot 1 of f4, which the smile row lists as
  // retired by solving, is then closed beforehand.
  my().smileknow = true;
  EXPECT_FALSE(opens({"f4", 1}));
  player().go({"f4", 2});
  player().setDials({5, 11, 4, 8, 10});
  EXPECT_TRUE(my().smile);
}

TEST_F(Clues, TheOrangeTubOutlastsTheFruitLockWhileItsGemLiesThere) {
  constexpr Where kTub{"f2", 5};
  player().solveUpTo("green_taken");
  my().banana = true;
  player().go({"f1", 2});
  player().setDials({2, 3, 2});
  ASSERT_TRUE(my().balldone);
  // The balldone row lists this slot as retired, yet here it must still open until green is taken.
  player().go(kTub);
  player().tap("green");
  EXPECT_FALSE(opens(kTub));
}

TEST_F(Clues, TheFlowersBloomAgainAtEachVisitAndCanBeLeftOnlyAtFirst) {
  player().solveUpTo("ani1_taken");
  player().backOut();
  play.touch("m5");
  play.driver().wait(1s);
  EXPECT_TRUE(player().pointOf("cls"));
  play.driver().wait(1s);
  EXPECT_TRUE(play.game().clip.locked());
  player().settle();
  EXPECT_EQ(player().clip("mc").frame(), 189);
}

TEST_F(Clues, TheSmokeCountsOnlyWhenWatchedToItsEndAndStopsOnceItHasServed) {
  player().solveUpTo("colorknow");
  play.touch("Left_btn");
  play.driver().wait(1s);
  player().tap("Right_btn");
  EXPECT_FALSE(my().colorknow);
  player().go({"main"});
  EXPECT_TRUE(my().colorknow);

  // With this flag set, entering main anew must leave the smoke on its first frame; the detour
  // through f1 makes it a new visit.
  my().countclick = true;
  player().go({"f1"});
  player().go({"main"});
  EXPECT_EQ(player().clip("smoke").frame(), 1);
}

}  // namespace
}  // namespace fivedoors::game1
