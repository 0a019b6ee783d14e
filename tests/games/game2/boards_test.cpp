/*
 * Plays the boards of the house through taps on their clips and compares the frames of the
 * numbered children, which facesOf reads as the board's state. Flags set by hand open a board
 * without playing the steps before it, while reach plays up to a step when the inventory matters.
 * The helper touch leaves animations running for checks in mid-move, and tap waits for them to
 * end. The last test saves during the ending and resumes in a second game.
 */
#include <cmath>

#include "games/game2/exit_disc.h"
#include "games/game2/memory_pairs.h"
#include "games/game2/merge_grid.h"
#include "tests/games/game2/house.h"

namespace fivedoors::game2 {
namespace {

using testing::ElementsAre;

constexpr Where kPennyMachine{"f3", 5};
constexpr Where kPlateCupboard{"main", 2};
constexpr Where kTileLocker{"f5", 1};
constexpr Where kBeetleGame{"f4", 4};
constexpr Where kFrontDoor{"f3", 1};

std::vector<int> facesOf(const Clip& board, int count) {
  std::vector<int> faces;
  for (int number = 1; number <= count; ++number) faces.push_back(board.child("m", number).frame());
  return faces;
}

TEST_F(House, NoBoardOpensWithoutItsObject) {
  struct Case {
    Where where;
    std::vector<std::string_view> taps;
  };
  // The cup serves as the wrong object throughout. It must still be the only thing held after each
  // try, and the last target must still be offered.
  play.game().subtakeInv(Object::cup);
  for (const auto& [where, taps] : std::vector<Case>{{kPennyMachine, {"mc"}},
                                                     {kPlateCupboard, {"mc1", "mc"}},
                                                     {kBeetleGame, {"mc", "mc1"}},
                                                     {kFrontDoor, {"mc", "mc1"}}}) {
    reopen(where);
    for (const std::string_view target : taps) player.apply(Object::cup, target);
    EXPECT_TRUE(player.pointOf(taps.back())) << "it still waits, in " << where.view;
    EXPECT_THAT(play.game().array, ElementsAre(Object::cup));
  }
}

TEST_F(House, APairStaysUpAndAMissTurnsBack) {
  my.blackcoin_hitted = true;
  reopen(kPennyMachine);
  const Clip& board = player.behaviour<MemoryPairs>().clip;
  // The second touch on tile 1 must not pair it with itself: 1 and 3 form the miss, and 4 is
  // ignored while they are up. At 199 ms both still show, at 200 ms both are back.
  for (const int tile : {1, 1, 3, 4}) touch(board.child("m", tile));
  play.driver().wait(199ms);
  EXPECT_THAT(facesOf(board, 4), ElementsAre(2, 1, 2, 1)) << "a third tile waits its turn";
  play.driver().wait(1ms);
  EXPECT_THAT(facesOf(board, 4), ElementsAre(1, 1, 1, 1));

  // Tapped in order, neighbours such as 1 and 2 pair up and all 28 stay. Then 31 and 30 miss, so
  // the count over 31 tiles remains 28.
  for (int tile = 1; tile <= 28; ++tile) tap(board.child("m", tile));
  for (const int tile : {31, 30}) tap(board.child("m", tile));
  EXPECT_EQ(std::ranges::count(facesOf(board, 31), MemoryPairs::kFaceUp), 28);
  EXPECT_FALSE(my.puzzlesolved2);

  reopen(kPennyMachine);
  EXPECT_EQ(std::ranges::count(facesOf(player.behaviour<MemoryPairs>().clip, 31), MemoryPairs::kFaceUp), 0);
}

TEST_F(House, TheShipOpensTheCupboardOnlyWholeAndOnTheLeft) {
  my.button_hitted = true;
  reopen(kPlateCupboard);
  const Clip& board = player.behaviour<SlidePuzzle>().clip;
  for (const int cell : {3, 1}) tap(board.child("m", cell));
  EXPECT_THAT(facesOf(board, 3), ElementsAre(3, 2, 9));
  tap(board["m2"]);
  EXPECT_FALSE(my.puzzlesolved4);
  tap(board["m3"]);
  EXPECT_TRUE(player.pointOf("pt1"));
}

TEST_F(House, TheFishOpenTheLockerOnlyAsThePlateHasShownThem) {
  const auto turn = [&](std::string_view tile, int times) {
    for (int i = 0; i < times; ++i) player.tap(tile);
    return my.puzzlesolved5;
  };
  reach("seen_6", kTileLocker);
  player.tap("mc");
  // Each turn returns false here, so the || chain runs through all four dials; a true would cut it
  // short.
  EXPECT_FALSE(turn("d1", 2) || turn("d2", 1) || turn("d3", 2) || turn("d4", 3));

  player.select(Object::plate);
  player.tap("panel.btn");
  // Three taps and one more bring d1 round to the face it had, so the setting refused before now
  // opens the locker.
  EXPECT_FALSE(turn("d1", 3));
  EXPECT_TRUE(turn("d1", 1));
  EXPECT_THAT(play.game().array, ElementsAre(Object::cup));
}

TEST_F(House, TheBeetleEatsItsOwnNumberAndPushesPastTheOthers) {
  my.vandu_hitted = true;
  reopen(kBeetleGame);
  const MergeGrid& grid = player.behaviour<MergeGrid>();
  // Taps each neighbouring pair of the list as from and to, so a cell in the middle of the path is
  // tapped twice, once as goal and once as start.
  const auto walk = [&](const std::vector<int>& cells) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
      tap(grid.clip.child("m", cells[i - 1]));
      tap(grid.clip.child("m", cells[i]));
    }
  };
  const std::vector<int> start = facesOf(grid.clip, MergeGrid::kCells);
  EXPECT_THAT(start, ElementsAre(28, 29, 29, 17, 29, 26, 29, 23, 29, 24, 25, 29, 18, 29, 21, 29, 29, 22, 19,
                                 29, 20, 29, 29, 29, 29, 27, 29, 29, 29, 29, 16, 29, 15, 29, 29, 2));
  walk({33, 34});
  // The grid is six cells wide, so 29 lies diagonally from 36 and the step is refused.
  walk({36, 29});
  EXPECT_EQ(facesOf(grid.clip, MergeGrid::kCells), start)
      << "leaves do not walk, and the beetle does not leap";

  // Passing a leaf swaps places with it: the leaf from 33 ends on 34, behind the beetle.
  walk({36, 35, 34, 33});
  EXPECT_EQ(grid.at(34).face, MergeCell::leaf(3).face);
  EXPECT_EQ(grid.at(33).face, MergeCell::beetle(1).face);

  // On 19 the beetle again swaps with a leaf, but the one on 13 is its own number. It is eaten, so
  // 19 is left empty and the beetle grows from 1 to 2.
  walk({33, 32, 31, 25, 19, 13});
  EXPECT_EQ(grid.at(19).face, MergeCell::kEmpty);
  EXPECT_EQ(grid.at(13).face, MergeCell::beetle(2).face);
  EXPECT_FALSE(my.puzzlesolved13);
}

TEST_F(House, TheDoorTakesItsEmblemsInEitherOrder) {
  reach("icon1_hitted", kFrontDoor);
  player.tap("mc");
  player.apply(Object::icon2, "mc1");
  // Reopening between the emblems shows that the first one placed is kept.
  reopen(kFrontDoor);
  player.tap("mc");
  EXPECT_EQ(player.clip("s1").frame(), 1);
  EXPECT_EQ(player.clip("s2").frame(), 2);
  player.apply(Object::icon1, "mc1");
  EXPECT_TRUE(player.pointOf("rot.d1"));
}

TEST_F(House, TheDiscSwapsOnlyAtAContact) {
  my.icon1_hitted = my.icon2_hitted = true;
  reopen(kFrontDoor);
  const Clip& disc = player.behaviour<ExitDisc>().clip;
  const auto tapAll = [&](const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) tap(disc[name]);
    return facesOf(disc, ExitDisc::kSeats);
  };
  // The four lists share one disc, so their order matters. At first the middle, rot.d2, touches
  // seat 2 only: seat 1 keeps its 6, then seat 2 gives up its 2 and shows 7. One turn by rot.d1
  // brings seat 1 into contact, and the middle's 2 goes there.
  EXPECT_THAT(tapAll({"m1", "rot.d2"}), ElementsAre(6, 2, 1, 3, 4, 5));
  EXPECT_THAT(tapAll({"m1", "m2", "rot.d2"}), ElementsAre(6, 7, 1, 3, 4, 5));
  EXPECT_THAT(tapAll({"rot.d2", "rot.d1", "m1"}), ElementsAre(6, 7, 1, 3, 4, 5)) << "a turn deselects";
  EXPECT_THAT(tapAll({"rot.d2"}), ElementsAre(2, 7, 1, 3, 4, 5));
  EXPECT_FALSE(my.puzzlesolved14);
}

TEST_F(House, TheDiscTurnsUnderAnUprightMiddleStoneAndAButtonThatStaysPut) {
  my.icon1_hitted = my.icon2_hitted = true;
  reopen(kFrontDoor);
  const Clip& disc = player.behaviour<ExitDisc>().clip;
  tap(disc["rot.d2"]);
  tap(disc["m2"]);
  ASSERT_EQ(disc["rot.d2"].frame(), 2) << "the middle holds a stone that shows which way is up";
  const Point button = disc["rot.d1"].stagePosition();
  for (int turn = 1; turn <= 8; ++turn) {
    tap(disc["rot.d1"]);
    // The remainder folds whole turns away, so 225 and -135 degrees count as equal. The middle
    // stone turns against the disc: at 135 it must stand at -135, sum 0.
    EXPECT_NEAR(std::remainder(disc["rot"].rotation() - 45.0 * turn, 360), 0, 0.5) << turn;
    EXPECT_NEAR(std::remainder(disc["rot"].rotation() + disc["rot.d2"].rotation(), 360), 0, 0.5) << turn;
    EXPECT_NEAR(disc["rot.d1"].stagePosition().x, button.x, 0.5) << turn;
    EXPECT_NEAR(disc["rot.d1"].stagePosition().y, button.y, 0.5) << turn;
  }
}

TEST_F(House, AGameSavedDuringTheEndingStillEnds) {
  player.solveUpTo("puzzlesolved14");
  std::optional<Record> saved;
  play.driver().watch = [&] {
    // Keeps only the first record after the flag turns true, while solve goes on playing the
    // ending.
    if (my.puzzlesolved14 && !saved) saved = play.game().progressRecord();
  };
  player.solve();

  const Play resumed(2, saved.value());
  resumed.driver().wait(1s);
  EXPECT_TRUE(resumed.game().onFinalPage());
}

}  // namespace
}  // namespace fivedoors::game2
