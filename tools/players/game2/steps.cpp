/*
 * Lists the steps of the second game in playing order, from the first paintings to the exit disc.
 * Most puzzles are answered by fixed dial settings or counted taps, while the sliding ship, the
 * fish tiles, the beetle and the stones are played by reading the board and choosing taps from
 * what it shows. Taps on board cells go through tapClip, which settles afterwards so that the next
 * reading sees the result. The actions refer to the Player they were built with, so it has to
 * outlive the list.
 */
#include "frame/documents/vorn2.h"
#include "games/game2/exit_disc.h"
#include "games/game2/memory_pairs.h"
#include "games/game2/merge_grid.h"
#include "tools/players/player.h"

namespace fivedoors::game2 {
namespace {

constexpr Where kShipPainting{"main", 1}, kPlateCupboard{"main", 2}, kSpecimenCase{"main", 3},
    kSafe{"main", 4}, kGamesCabinet{"main", 5};
constexpr Where kToyBill{"f1", 1}, kLarder{"f1", 2}, kGullClock{"f1", 3}, kHatch{"f1", 4},
    kTideClock{"f1", 5}, kCask{"f1", 6};
constexpr Where kLighthousePainting{"f2", 1}, kFlagLocker{"f2", 2}, kTrophy{"f2", 3}, kSewingBox{"f2", 4},
    kLog{"f2", 5};
constexpr Where kFrontDoor{"f3", 1}, kSpiritKeg{"f3", 2}, kToolChest{"f3", 3}, kGauge{"f3", 4},
    kPennyMachine{"f3", 5};
constexpr Where kWashstand{"f4", 1}, kGunPort{"f4", 2}, kRollerChart{"f4", 3}, kBeetleGame{"f4", 4},
    kSeaChest{"f4", 5};
constexpr Where kTileLocker{"f5", 1}, kToolbox{"f5", 2}, kGamesTable{"f5", 3};

// A board's cells have the same names as the chooser's slots and zones, so they are tapped as clips.
void tapClip(Player& p, const Clip& clip) {
  const std::optional<Point> point = tapPoint(clip);
  // Throws instead of skipping the tap, since the loops below would otherwise go on with a board
  // that has not changed.
  if (!point) throw Stuck("no tap reaches " + clip.path());
  p.driver.tap(*point);
  p.settle();
}

void tapTimes(Player& p, std::string_view name, int times) {
  for (int i = 0; i < times; ++i) p.tap(name);
}

// For a spot that a first tap uncovers.
Step fitting(Player& p, Flag used, const Where& where, std::string_view cover, int object,
             std::string_view spot) {
  // The cover is tapped only while the spot has no point, so a step tried again after the cover is
  // gone goes straight to the spot. The capture copies the string views but not their text: cover
  // and spot must be literals or otherwise outlive the step.
  return p.doing(used, where, [=, &p] {
    if (!p.pointOf(spot)) p.tap(cover);
    p.apply(object, spot);
  });
}

// Taps each tile once in number order and looks for no partners, so it depends on that order being
// the one that solves the board.
void findPairs(Player& p) {
  const Clip& board = p.behaviour<MemoryPairs>().clip;
  for (int tile = 1; tile <= 2 * MemoryPairs::kPairs; ++tile) tapClip(p, board.child("m", tile));
}

void slideShip(Player& p) {
  const Clip& board = p.behaviour<SlidePuzzle>().clip;
  for (const auto& [from, to] : p.slidesToGoal()) tapClip(p, board.child("m", from));
}

void turnFish(Player& p) {
  p.tap("mc");
  for (const char* tile : {"d1", "d2", "d3", "d4"}) {
    // Counts quarter turns up to 180 degrees: a tile at 0 gets two taps, one at 90 gets one, one
    // at -90 gets three and one at 180 none. Rounding comes before the division because a rotation
    // read as 90.0001 would otherwise leave 89 and lose its tap.
    tapTimes(p, tile, static_cast<int>(std::lround(180 - p.clip(tile).rotation())) / 90);
  }
}

// Straight to each leaf in turn: whatever lies between is pushed aside.
void feedBeetle(Player& p) {
  // Each pass moves the beetle one cell. It finds the movable cell, then another cell with the
  // same string, then a neighbour nearer to that one, and taps the beetle and the neighbour. From
  // a leaf three cells off, the neighbours chosen lie at distances 2, 1 and 0, the last being the
  // leaf itself.
  const MergeGrid& grid = p.behaviour<MergeGrid>();
  const auto cellWhere = [](auto test) {
    for (int cell = 1; cell <= MergeGrid::kCells; ++cell) {
      if (test(cell)) return cell;
    }
    // The lowest matching cell wins; if none matches, the throw ends the step rather than letting
    // it loop for ever.
    throw Stuck("the beetle has nowhere to go");
  };
  while (!p.game.holds(&MyVar2::puzzlesolved13)) {
    const int beetle = cellWhere([&](int cell) { return grid.at(cell).movable(); });
    // The beetle matches its own string, so its cell has to be left out.
    const int leaf =
        cellWhere([&](int cell) { return cell != beetle && grid.at(cell).str() == grid.at(beetle).str(); });
    const int next = cellWhere([&](int cell) {
      return MergeGrid::distance(beetle, cell) == 1 &&
             MergeGrid::distance(cell, leaf) < MergeGrid::distance(beetle, leaf);
    });
    for (const int cell : {beetle, next}) tapClip(p, grid.clip.child("m", cell));
  }
}

// The hub's stone goes to its seat; the spare goes to any seat that is wrong.
void sortStones(Player& p) {
  while (!p.game.onFinalPage()) {
    // The disc and the hub's stone are read anew each round, because the last exchange changed
    // what the hub holds.
    const ExitDisc& disc = p.behaviour<ExitDisc>();
    const int held = disc.clip["rot.d2"].frame();
    const auto wants = [&](int seat) {
      const int goal = ExitDisc::kGoal.at(seat - 1);
      // Seats count from 1 and kGoal from 0. If the hub holds stone 5, the seat whose goal is 5 is
      // wanted; if it holds the spare, the first seat with a wrong stone is, which frees that
      // stone for the next round.
      return held == ExitDisc::kSpare ? disc.clip.child("m", seat).frame() != goal : held == goal;
    };
    int seat = 1;
    while (!wants(seat)) ++seat;
    // Turns the disc until a contact meets the seat. Eight turns are tried, and if the look after
    // the eighth still finds none, the step gives up.
    for (int turns = 0; disc.contactAt(seat) == nullptr; ++turns) {
      if (turns == 8) throw Stuck("no contact reaches seat " + std::to_string(seat));
      p.tap("rot.d1");
    }
    p.tap("rot.d2");
    tapClip(p, disc.clip.child("m", seat));
  }
}

}  // namespace

// The order follows what each find is used for. The toy becomes toyAns after twelve taps on its
// own page and only then fits the gull clock; the cup is taken early but waits for the hammer at
// the cask; the washstand is visited twice, the second time with the old hammer for the rad, whose
// use sets rod_hitted. The stones come last because sorting them runs until the final page.
Steps steps(Player& p) {
  using M = MyVar2;
  return {
      p.looking(&M::seen_1, kShipPainting),
      p.looking(&M::seen_3, kToyBill),
      p.looking(&M::seen_2, kLighthousePainting),
      p.dialling(&M::puzzlesolved1, kSeaChest, {10, 2, 2, 6}, "mc"),
      p.tapping(&M::toy_taken, kSeaChest, "pt1"),
      p.tapping(&M::cup_taken, kWashstand, "pt1"),
      p.doing(&M::toyAns_taken, {.page = Object::toy}, [&p] { tapTimes(p, "mc", 12); }),
      p.applying(&M::toy_hitted, kGullClock, Object::toyAns, "mc"),
      p.tapping(&M::blackcoin_taken, kGullClock, "pt1"),
      p.applying(&M::blackcoin_hitted, kPennyMachine, Object::blackcoin, "mc"),
      p.doing(&M::puzzlesolved2, kPennyMachine, [&p] { findPairs(p); }),
      p.tapping(&M::stick_taken, kPennyMachine, "pt1"),
      p.applying(&M::stick_hitted, kGunPort, Object::stick, "mc"),
      p.dialling(&M::puzzlesolved3, kSewingBox, {6, 4, 8}, "mc"),
      p.tapping(&M::button_taken, kSewingBox, "pt1"),

      fitting(p, &M::button_hitted, kPlateCupboard, "mc1", Object::button, "mc"),
      p.doing(&M::puzzlesolved4, kPlateCupboard, [&p] { slideShip(p); }),
      p.tapping(&M::plate_taken, kPlateCupboard, "pt1"),
      p.looking(&M::seen_6, {.page = Object::plate}),
      p.doing(&M::puzzlesolved5, kTileLocker, [&p] { turnFish(p); }),
      p.tapping(&M::hammer_taken, kTileLocker, "pt1"),
      p.applying(&M::hammer_hitted, kCask, Object::hammer, "mc"),
      p.applying(&M::cup_hitted, kCask, Object::cup, "mc1"),
      p.tapping(&M::water_taken, kCask, "pt1"),
      p.applying(&M::water_hitted, kGauge, Object::water, "mc"),
      p.dialling(&M::puzzlesolved6, kFlagLocker, {1, 3, 4, 2, 3}, "mc"),
      p.dialling(&M::puzzlesolved7, kSpecimenCase, {3, 1, 4, 2}),
      p.tapping(&M::vandu_taken, kSpecimenCase, "pt1"),
      fitting(p, &M::vandu_hitted, kBeetleGame, "mc", Object::vandu, "mc1"),
      p.doing(&M::puzzlesolved13, kBeetleGame, [&p] { feedBeetle(p); }),
      p.dialling(&M::puzzlesolved8, kLarder, {2, 2, 2, 2, 1, 2, 2, 1}, "mc"),
      p.tapping(&M::spray_taken, kLarder, "pt1"),

      p.applying(&M::spray_hitted, kToolbox, Object::spray, "mc"),
      p.tapping(&M::cutter_taken, kToolbox, "pt1"),
      p.applying(&M::cutter_hitted, kTrophy, Object::cutter, "mc"),
      p.tapping(&M::ook_taken, kTrophy, "pt1"),
      p.applying(&M::ook_hitted, kRollerChart, Object::ook, "mc"),
      p.doing(&M::puzzlesolved10, kTideClock, [&p] { tapTimes(p, "but", 7); }),
      p.dialling(&M::puzzlesolved9, kSpiritKeg, {7, 3, 5}, "mc"),
      p.tapping(&M::rum_taken, kSpiritKeg, "pt1"),
      p.applying(&M::rum_hitted, kGamesCabinet, Object::rum, "mc"),
      p.tapping(&M::board_taken, kGamesCabinet, "pt1"),
      p.tapping(&M::piece_taken, kGamesCabinet, "pt2"),
      p.applying(&M::board_hitted, kGamesTable, Object::board, "mc"),
      p.applying(&M::piece_hitted, kGamesTable, Object::piece, "mc1"),
      p.tapping(&M::open1, kLog, "mc"),
      p.dialling(&M::puzzlesolved11, kToolChest, {6, 4, 7}, "mc"),
      p.tapping(&M::oldhammer_taken, kToolChest, "pt1"),

      p.applying(&M::oldhammer_hitted, kWashstand, Object::oldhammer, "mc"),
      p.tapping(&M::rad_taken, kWashstand, "pt1"),
      fitting(p, &M::rod_hitted, kHatch, "mc", Object::rad, "mc1"),
      p.dialling(&M::puzzlesolved12, kSafe, {9, 9, 6}, "mc"),
      p.tapping(&M::icon1_taken, kSafe, "pt1"),
      p.tapping(&M::icon2_taken, kSafe, "pt2"),
      fitting(p, &M::icon1_hitted, kFrontDoor, "mc", Object::icon1, "mc1"),
      fitting(p, &M::icon2_hitted, kFrontDoor, "mc", Object::icon2, "mc1"),
      p.doing(&M::puzzlesolved14, kFrontDoor, [&p] { sortStones(p); }),
  };
}

}  // namespace fivedoors::game2
