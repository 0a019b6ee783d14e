/*
 * Plays the dial locks and slide boards of one game and checks what opens them. A test first calls
 * solveUpTo with a step's name, which leaves that step still to be done, then goes to the place
 * and sets dials or taps cells. The four locks share one parameterized test, while the boards are
 * read through a fixture that turns cell numbers into taps. What was solved or seen is read from
 * the flags in my().
 */
#include "tests/games/game5/marsh.h"

namespace fivedoors::game5 {
namespace {

struct Lock {
  std::string name;  ///< Of the flag that it sets.
  Flag solved;
  Where where;
  std::string_view cover;
  std::vector<int> answer;
  std::vector<Flag> clues;
};

class MarshLock : public Marsh, public testing::WithParamInterface<Lock> {
 protected:
  // Goes by way of main so that the lock is entered again for each try. The clue in missing, if
  // there is one, is unset only while the dials turn and is set again before the result is read,
  // so the next try starts with all clues seen.
  bool opensTo(const std::vector<int>& faces) {
    const Lock& lock = GetParam();
    player().go({"main"});
    player().go(lock.where);
    if (!lock.cover.empty()) player().tap(lock.cover);
    if (missing) missing.in(my()) = false;
    player().setDials(faces);
    if (missing) missing.in(my()) = true;
    return lock.solved.in(my());
  }

  Flag missing;
};

TEST_P(MarshLock, OpensOnlyToItsAnswerWithEveryClueSeen) {
  const Lock& lock = GetParam();
  player().solveUpTo(lock.name);

  // One failing try for each clue: five for objects_used, one for each of the others.
  for (const Flag clue : lock.clues) {
    missing = clue;
    EXPECT_FALSE(opensTo(lock.answer)) << "without " << my().keyOf(&clue.in(my()));
  }
  missing = {};
  std::vector<int> wrong = lock.answer;
  // Each answer begins with 2 or more, so the lowered face is still at least 1: 5 becomes 4, 2
  // becomes 1.
  --wrong.front();
  EXPECT_FALSE(opensTo(wrong));
  // The right answer comes last, because it sets the solved flag that opensTo returns.
  EXPECT_TRUE(opensTo(lock.answer));
}

INSTANTIATE_TEST_SUITE_P(
    All, MarshLock,
    testing::Values(Lock{"flower_used",
                         &MyVar5::flower_used,
                         {"f1"},
                         {},
                         {5, 5, 1, 1, 5, 1, 2, 2, 5},
                         {&MyVar5::flower_seen}},
                    Lock{"num_574_used",
                         &MyVar5::num_574_used,
                         {.page = Object::bag},
                         "w2",
                         {6, 8, 5},
                         {&MyVar5::num_574_seen}},
                    Lock{"frog_used", &MyVar5::frog_used, {"f2", 1}, {}, {2, 3, 2, 2}, {&MyVar5::frog_seen}},
                    Lock{"objects_used",
                         &MyVar5::objects_used,
                         {"f2", 4},
                         "w1",
                         {8, 6, 4},
                         {&MyVar5::seen1, &MyVar5::seen2, &MyVar5::seen3, &MyVar5::seen4, &MyVar5::seen5}}),
    [](const auto& test) { return test.param.name; });

TEST_F(Marsh, TheFlowerGateOpensTheGardenAtOnce) {
  player().solveUpTo("flower_used");
  player().go({"f1"});
  for (const char* name : {"m2", "m3", "m4", "m5", "Right_btn"}) EXPECT_FALSE(reaches(name)) << name;
  player().setDials({5, 5, 1, 1, 5, 1, 2, 2, 5});
  for (const char* name : {"m2", "m3", "m4", "m5", "Right_btn"}) EXPECT_TRUE(reaches(name)) << name;
  EXPECT_FALSE(reaches("m1"));
}

TEST_F(Marsh, TheBagsOwnBackButtonSetsItsDialsBack) {
  player().solveUpTo("num_574_used");
  player().go({.page = Object::bag});
  player().tap("w2");
  // Moves d1 away from frame 1, so that finding it there later proves a reset.
  player().setDials({10, 1, 1});
  player().tap("cc");
  player().tap("w2");
  EXPECT_EQ(player().clip("d1").frame(), 1);
}

class MarshBoard : public Marsh {
 protected:
  void tapCells(std::initializer_list<int> cells) {
    for (const int cell : cells) player().tap(puzzle().clip.child("m", cell).path());
  }
  SlidePuzzle& puzzle() const { return player().behaviour<SlidePuzzle>(); }
};

TEST_F(MarshBoard, AnAnimalMovesOnlyThroughTheMiddle) {
  player().solveUpTo("animals_used");
  player().go({"f4", 1});
  player().tap("w1");
  // The entries stand for cells 1 to 7, cell 7 being the middle. A 6 marks an empty cell, here
  // cells 5 and 7.
  const SlideRules::Board start{3, 5, 1, 4, 6, 2, 6};

  tapCells({7});        // Nothing is chosen.
  tapCells({1, 2, 7});  // A second animal drops the choice.
  tapCells({1, 5});     // Not round the rim, but the choice stays.
  EXPECT_EQ(puzzle().board(), start);
  // Cell 1 is still chosen: the first 7 brings its 3 to the middle, the second picks it up there,
  // and 5 sets it down. Cell 1 is then a 6 and cell 5 a 3.
  tapCells({7, 7, 5});
  EXPECT_EQ(puzzle().board(), (SlideRules::Board{6, 5, 1, 4, 3, 2, 6}));
  EXPECT_FALSE(my().animals_used);
}

TEST_F(MarshBoard, TheAnimalsMustHaveBeenSeen) {
  player().solveUpTo("animals_used");
  for (const bool seen : {false, true}) {
    my().animals_seen = seen;
    reopen({"f4", 1});
    player().tap("w1");
    // Six moves of four taps, each from a cell to the middle and on to an empty cell: 1 to 5, 4 to
    // 1, 2 to 4, 6 to 2, 3 to 6, 5 to 3. The reopening sets the board back, so the same taps serve
    // both rounds.
    tapCells({1, 7, 7, 5, 4, 7, 7, 1, 2, 7, 7, 4, 6, 7, 7, 2, 3, 7, 7, 6, 5, 7, 7, 3});
    EXPECT_EQ(my().animals_used, seen);
  }
}

TEST_F(MarshBoard, AFrogHopsOnlyOnePadForwardAndStartsAgainWhenTheShrineIsLeft) {
  player().solveUpTo("frog_solved");
  const SlideRules::Board start = puzzle().board();
  tapCells({1, 3, 9});
  EXPECT_EQ(puzzle().board(), start);
  tapCells({2, 2, 1});
  EXPECT_EQ(puzzle().board()[0], 2);
  EXPECT_EQ(puzzle().board()[1], 1);

  reopen({"f2", 1});
  EXPECT_EQ(puzzle().board(), start);
  EXPECT_EQ(player().slidesToGoal().size(), 21U);
}

TEST_F(MarshBoard, ThePondWaitsForTheLastFrog) {
  player().solveUpTo("frog_solved");
  // The moves are worked out once, from the starting board. The flag is checked before each, so it
  // may turn true only with the last.
  for (const auto& [from, to] : player().slidesToGoal()) {
    EXPECT_FALSE(my().frog_solved);
    tapCells({from, to});
  }
  EXPECT_TRUE(my().frog_solved);
}

}  // namespace
}  // namespace fivedoors::game5
