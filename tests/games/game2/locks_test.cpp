/*
 * Runs each lock of the kLocks table through wrong answers, missing clues and the right answer,
 * then checks that the clue slots close. The outcome is read from the lock's flag, and a slot that
 * can no longer be entered shows itself by reopen throwing Stuck. Separate tests cover the tide
 * clock, the reset of dials, their sounds and the safe.
 */
#include "tests/games/game2/house.h"

namespace fivedoors::game2 {
namespace {

using testing::Contains;
using testing::Not;

struct Lock {
  std::string step;
  Flag solved;
  Where where;
  // True if a cover has to be tapped away before the dials can be reached.
  bool covered;
  std::vector<int> answer;
  std::vector<Flag> needs;
  std::vector<Where> retires;
};

void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.step; }

using M = MyVar2;
const Lock kLocks[] = {
    {"puzzlesolved1",
     &M::puzzlesolved1,
     {"f4", 5},
     true,
     {10, 2, 2, 6},
     {&M::seen_1, &M::seen_2},
     {{"main", 1}, {"f2", 1}}},
    {"puzzlesolved3", &M::puzzlesolved3, {"f2", 4}, true, {6, 4, 8}, {&M::stick_hitted}, {{"f4", 2}}},
    {"puzzlesolved6", &M::puzzlesolved6, {"f2", 2}, true, {1, 3, 4, 2, 3}, {&M::water_hitted}, {{"f3", 4}}},
    {"puzzlesolved7", &M::puzzlesolved7, {"main", 3}, false, {3, 1, 4, 2}, {&M::puzzlesolved6}, {{"f2", 2}}},
    {"puzzlesolved8",
     &M::puzzlesolved8,
     {"f1", 2},
     true,
     {2, 2, 2, 2, 1, 2, 2, 1},
     {&M::puzzlesolved13},
     {{"f4", 4}}},
    {"puzzlesolved9", &M::puzzlesolved9, {"f3", 2}, true, {7, 3, 5}, {&M::puzzlesolved10}, {{"f1", 5}}},
    {"puzzlesolved11",
     &M::puzzlesolved11,
     {"f3", 3},
     true,
     {6, 4, 7},
     {&M::piece_hitted, &M::open1},
     {{"f5", 3}, {"f2", 5}}},
    {"puzzlesolved12", &M::puzzlesolved12, {"main", 4}, true, {9, 9, 6}, {&M::rod_hitted}, {{"f1", 4}}},
};

class EachLock : public House, public testing::WithParamInterface<Lock> {
 protected:
  /// The dial at `first` is set before the others, lest they pass through the answer on their way.
  bool opensTo(const std::vector<int>& faces, std::size_t first = 0) {
    reopen(GetParam().where);
    if (GetParam().covered) player.tap("mc");
    // Dials start at 1, which can be part of the answer. For puzzlesolved8, whose fifth dial is 1,
    // the wrong answer has 2 there; set last, that dial would still show 1 when the others are
    // right, and the lock would open.
    std::vector<int> begun(faces.size(), 1);
    begun[first] = faces[first];
    player.setDials(begun);
    player.setDials(faces);
    return GetParam().solved.in(my);
  }
};

TEST_P(EachLock, OpensOnlyToItsAnswerAfterItsClueWhichThenRetires) {
  const Lock& lock = GetParam();
  // All clues are granted first, so a refusal in the next loop can come only from the one wrong
  // dial.
  for (const Flag need : lock.needs) need.in(my) = true;

  for (std::size_t dial = 0; dial < lock.answer.size(); ++dial) {
    std::vector<int> wrong = lock.answer;
    // Goes one face down, or up to 2 where the answer is 1, since faces start at 1.
    wrong[dial] += wrong[dial] == 1 ? 1 : -1;
    EXPECT_FALSE(opensTo(wrong, dial)) << "dial " << dial + 1;
  }
  for (const Flag need : lock.needs) {
    need.in(my) = false;
    EXPECT_FALSE(opensTo(lock.answer));
    need.in(my) = true;
  }
  for (const Where& clue : lock.retires) EXPECT_NO_THROW(reopen(clue));

  // Comes last because the flag stays set once the lock is solved, and opensTo would then report
  // true for any answer.
  EXPECT_TRUE(opensTo(lock.answer));
  for (const Where& clue : lock.retires) EXPECT_THROW(reopen(clue), Stuck) << clue.view;
}

INSTANTIATE_TEST_SUITE_P(House, EachLock, testing::ValuesIn(kLocks));

TEST_F(House, TheTideClockOpensOnTheSeventhPressOnceTheChartIsDown) {
  const auto press = [&](int times) {
    for (int i = 0; i < times; ++i) player.tap("but");
    return my.puzzlesolved10;
  };
  reopen({"f1", 5});
  EXPECT_FALSE(press(7));
  my.ook_hitted = true;
  // Seven presses went before, so these reach 19 in all: hands already past the mark do not open
  // it, even with the chart down. Reopening starts the count again, and 6 + 1 presses succeed.
  EXPECT_FALSE(press(12)) << "its hands do not come round again";

  reopen({"f1", 5});
  EXPECT_FALSE(press(6));
  EXPECT_TRUE(press(1));
  EXPECT_THROW(reopen({"f4", 3}), Stuck);
}

TEST_F(House, BackingOutToTheCoverResetsTheDials) {
  reopen({"f4", 5});
  player.tap("mc");
  player.setDials({4, 1, 1, 1});
  player.tap("Down_btn");
  // Down_btn has led back to the cover and not out of the close-up, which is still slot 5.
  ASSERT_EQ(my.TopCount, 5);
  player.tap("mc");
  EXPECT_EQ(player.clip("d1").frame(), 1);
}

TEST_F(House, DialsClickAndSwitchesDoNot) {
  const auto soundsOfATap = [&](const Where& lock) {
    reopen(lock);
    player.tap("mc");
    // Discards the sounds of opening the lock, so only the tap on d1 is judged.
    play.device().takeEvents();
    player.tap("d1");
    return play.device().takeEvents();
  };
  EXPECT_THAT(soundsOfATap({"f4", 5}), Contains("sound click"));
  EXPECT_THAT(soundsOfATap({"f1", 2}), Not(Contains("sound click")));
}

TEST_F(House, TheSafeStaysOpenUntilBothEmblemsAreTaken) {
  const Where safe{"main", 4};
  // Opens the safe without its dials, so both emblems can be taken at once.
  my.puzzlesolved12 = true;
  reopen(safe);
  player.tap("pt2");
  reopen(safe);
  EXPECT_FALSE(player.pointOf("pt2"));
  player.tap("pt1");
  EXPECT_THROW(reopen(safe), Stuck);
}

}  // namespace
}  // namespace fivedoors::game2
