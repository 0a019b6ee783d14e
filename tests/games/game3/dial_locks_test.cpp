/*
 * Turns the dials of the third game's locks and reads the result from the flags and the hotspot
 * lists. One parameterised test puts five locks through the same checks; the others look at what a
 * dial does at its last face and at the bee lock's pause between the right code and its opening.
 */
#include "tests/games/game3/temple.h"

namespace fivedoors::game3 {
namespace {

// One lock as the parameterised test needs it: the face each dial must show, the flags that must
// all be set, the flag it raises, and its clues as pairs of list number and hotspot number.
struct Lock {
  const char* name;
  Where where;
  std::vector<int> answer;
  std::vector<Flag> gates;
  Flag solved;
  std::vector<std::pair<int, int>> clues;
};

class TempleLock : public Temple, public testing::WithParamInterface<Lock> {
 protected:
  // Reopens the lock first, so each try starts from a new showing of the dials. `mc` is tapped
  // only where it can be reached.
  bool opensTo(const std::vector<int>& faces) {
    reopen(GetParam().where);
    if (player().pointOf("mc")) player().tap("mc");
    player().setDials(faces);
    return GetParam().solved.in(my());
  }
};

TEST_P(TempleLock, OpensOnlyToItsAnswerWithEveryGateAndThenWithdrawsItsClues) {
  const Lock& lock = GetParam();
  for (const Flag gate : lock.gates) gate.in(my()) = true;
  // Clears one gate at a time while the others stay set, so each must matter by itself. It is set
  // again before the next one is tried.
  for (const Flag gate : lock.gates) {
    gate.in(my()) = false;
    EXPECT_FALSE(opensTo(lock.answer));
    gate.in(my()) = true;
  }
  for (std::size_t dial = 0; dial < lock.answer.size(); ++dial) {
    std::vector<int> wrong = lock.answer;
    // Tries a neighbouring face, going up from 1 so that no face 0 is asked for: for 1, 4, 1, 5
    // the tries are 2, 4, 1, 5, then 1, 3, 1, 5, then 1, 4, 2, 5, then 1, 4, 1, 4.
    wrong[dial] += wrong[dial] == 1 ? 1 : -1;
    EXPECT_FALSE(opensTo(wrong)) << "dial " << dial + 1;
  }
  // The clues must still be listed here, or their absence after the opening would prove nothing.
  for (const auto& [list, hotspot] : lock.clues) EXPECT_TRUE(listed(list, hotspot));

  EXPECT_TRUE(opensTo(lock.answer));
  for (const auto& [list, hotspot] : lock.clues) EXPECT_FALSE(listed(list, hotspot));
}

INSTANTIATE_TEST_SUITE_P(
    Five, TempleLock,
    testing::Values(
        Lock{"Monkey", {"f3", 3}, {8, 9, 6, 4}, {&MyVar3::apple_hitted}, &MyVar3::puzzlesolved1, {{5, 2}}},
        Lock{"Chisel",
             {"main", 3},
             {3, 5, 7},
             {&MyVar3::chesel1_hitted, &MyVar3::chesel2_hitted, &MyVar3::chesel3_hitted},
             &MyVar3::puzzlesolved2,
             {{3, 2}, {4, 1}, {5, 4}}},
        Lock{"Moon", {"f5", 5}, {4, 2, 1, 3}, {&MyVar3::cot2_hitted}, &MyVar3::puzzlesolved3, {{1, 2}}},
        Lock{"Bee", {"f3", 4}, {1, 4, 1, 5}, {&MyVar3::All_bee}, &MyVar3::puzzlesolved4, {{2, 3}}},
        Lock{"Hook", {"f4", 3}, {5, 3, 6, 4}, {&MyVar3::hock_hitted}, &MyVar3::puzzlesolved5, {{5, 3}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Temple, ADialStaysOnItsLastFaceUntilItsLockIsShownAnew) {
  player().go({"f5", 5});
  player().tap("mc");
  player().setDials({4});
  // One tap beyond face 4 does not wrap round to 1. Only showing the lock again brings the dial
  // back there.
  player().tap("dc.d1");
  EXPECT_EQ(player().clip("d1").frame(), 4);

  reopen({"f5", 5});
  player().tap("mc");
  EXPECT_EQ(player().clip("d1").frame(), 1);
}

class BeeLock : public Temple {
 protected:
  // Leaves it at the start of the pause before it opens.
  BeeLock() {
    my().All_bee = true;
    player().go({"f3", 4});
    // Stops one face short of 1, 4, 1, 5. The last turn is a `touch`, which returns before the
    // pause has run, so a test can act within it.
    player().setDials({1, 4, 1, 4});
    play.touch("dc.d4");
  }
};

TEST_F(BeeLock, RetiresEvenIfClosedBeforeItOpens) {
  play.touch("dor3.Down_btn");
  wait(250ms);
  EXPECT_FALSE(listed(3, 4));
  EXPECT_FALSE(player().pointOf("dor.d4"));
  player().tap("pt1");
  EXPECT_TRUE(my().stick_taken);
}

TEST_F(BeeLock, RetiresEvenIfItsViewIsLeftBeforeItOpens) {
  play.touch("dor3.Down_btn");
  play.touch("Right_btn");
  wait(250ms);
  EXPECT_FALSE(listed(3, 4));
}

TEST_F(BeeLock, ItsStaffCanBeReachedWhileItsHotspotIsStillListed) {
  play.saveAndResume();
  player().backOut();
  // The case exists only while the hotspot is still listed. The tap then goes to the staff's place
  // on the stage.
  ASSERT_TRUE(listed(3, 4));
  play.driver().tap(player().clip("m4.pt1").stagePosition());
  EXPECT_TRUE(my().stick_taken);
}

}  // namespace
}  // namespace fivedoors::game3
