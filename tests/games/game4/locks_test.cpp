/*
 * Tests the fourth game's dial locks against a table of codes, clue flags and prizes, and checks
 * that each clue can be visited until its lock is open. `solveUpTo` supplies the state just before
 * a lock is solved, so a test needs to change only the one condition it is about.
 */
#include "tests/games/game4/theatre.h"

namespace fivedoors::game4 {
namespace {

// `step` both names the point to play up to and labels the lock in messages. `prize` is what must
// be within reach once the lock is open.
struct Lock {
  std::string step;
  Flag solved;
  Where where;
  std::vector<int> code;
  std::vector<Flag> clues;
  std::string_view prize;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of `Lock`.
// Without it a failure would print the raw bytes.
void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.step; }

class DialLocks : public Theatre, public testing::WithParamInterface<Lock> {};

TEST_P(DialLocks, OpenOnlyToTheirCodeOnceEveryClueHasBeenSeen) {
  const Lock& lock = GetParam();
  const auto opensTo = [&](const std::vector<int>& code) {
    reopen(lock.where);
    player().setDials(code);
    return lock.solved.in(my());
  };
  player().solveUpTo(lock.step);

  for (const Flag clue : lock.clues) {
    clue.in(my()) = false;
    EXPECT_FALSE(opensTo(lock.code));
    clue.in(my()) = true;
  }
  for (std::size_t dial = 0; dial < lock.code.size(); ++dial) {
    std::vector<int> wrong = lock.code;
    // One face lower is enough. The smallest number in the codes is 4, so no dial is asked for a
    // face below 3.
    --wrong[dial];
    EXPECT_FALSE(opensTo(wrong)) << "dial " << dial + 1;
  }

  EXPECT_TRUE(opensTo(lock.code));
  // An opened lock closes itself: nothing lies on top and there is no button to go down.
  EXPECT_EQ(my().TopCount, 0);
  EXPECT_FALSE(player().pointOf("Down_btn"));
  EXPECT_FALSE(holds(Object::whitePaper));
  play.saveAndResume();
  EXPECT_TRUE(player().pointOf(lock.prize));
}

INSTANTIATE_TEST_SUITE_P(
    Theatre, DialLocks,
    testing::Values(
        Lock{"num73",
             &MyVar4::num73,
             kFiveDialLock,
             {8, 4, 9, 7, 6},
             {&MyVar4::whiteclick, &MyVar4::clueknow},
             "spanner"},
        Lock{"shapedone", &MyVar4::shapedone, kShapeLock, {6, 7, 9, 5}, {&MyVar4::lipstick_hit}, "magnet"},
        Lock{"numdone", &MyVar4::numdone, kNumberLock, {8, 4, 7, 10}, {&MyVar4::click8}, "lipstick"}));

TEST_F(Theatre, AClueCanBeSeenAgainUntilItsLockIsOpen) {
  struct Clue {
    std::string_view lock;
    std::string_view afterwards;
    Where where;
  };
  for (const auto& [lock, afterwards, where] :
       {Clue{"num73", "spanner_taken", kPlaybill}, Clue{"numdone", "lipstick_taken", kLantern},
        Clue{"shapedone", "magnet_taken", kMask}, Clue{"rot", "knife2_taken", kEasel}}) {
    reach(lock, where);
    const Clip& clue = player().clip("dor.m" + std::to_string(where.slot));
    EXPECT_EQ(clue.frame(), clue.frames()) << lock;
    // Plays on to the taking of the prize, by which time the lock is open. The way to the clue
    // must then be gone, which `go` reports by throwing `Stuck`.
    player().solveUpTo(afterwards);
    EXPECT_THROW(player().go(where), Stuck) << lock;
  }
}

}  // namespace
}  // namespace fivedoors::game4
