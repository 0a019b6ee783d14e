/*
 * Lists the steps of the third game in playing order and supplies the two puzzles that take more
 * than a dial: the sliding tiles and the dot paths on the great door. The list is mostly a chain
 * of exchanges, in which a thing taken at one place is used at another and frees the next. Two
 * small helpers, take and use, fill in the usual clip names so that only the exceptions are
 * spelled out. Actions keep a reference to the Player, so it must outlive the list.
 */
#include "frame/documents/vorn3.h"
#include "games/game3/dot_path_lock.h"
#include "tools/players/game3/moves.h"

namespace fivedoors::game3 {
namespace {

constexpr Where kChameleon{"main", 1}, kStele{"main", 2}, kChiselLock{"main", 3}, kCrocodile{"main", 4};
constexpr Where kElephant{"f1"};
constexpr Where kGarden{"f2"}, kBough{"f2", 1}, kComb{"f2", 2}, kCells{"f2", 3}, kCabbage{"f2", 4},
    kBoard{"f2", 5}, kAltar{"f2", 6};
constexpr Where kFalls{"f3"}, kFlower{"f3", 1}, kMark1{"f3", 2}, kMonkeyLock{"f3", 3}, kBeeLock{"f3", 4},
    kBear{"f3", 5}, kTiger{"f3", 6}, kIdol{"f3", 7}, kJar{"f3", 8};
constexpr Where kHall{"f4"}, kMark2{"f4", 1}, kHare{"f4", 2}, kHookLock{"f4", 3}, kBrazier{"f4", 4},
    kShrine{"f4", 5}, kThrone{"f4", 6};
constexpr Where kSanctuary{"f5"}, kDoor{"f5", 1}, kMonkey{"f5", 2}, kHoist{"f5", 3}, kMark3{"f5", 4},
    kMoonLock{"f5", 5}, kTwig{"f5", 6}, kSerpent{"f5", 7};
// These are the pages of carried things, named by object instead of by room, so the steps on them
// come after the object has been taken.
constexpr Where kMatchbox{.page = Object::match}, kMap{.page = Object::map}, kBeeBox{.page = Object::bees};

void slideTiles(Player& p) {
  // The first of the pair is where the tile starts, and that is the one to tap.
  for (const auto& slide : p.slidesToGoal()) p.tap("dc.m" + std::to_string(slide.first));
}

void drawPaths(Player& p) {
  p.tap("mc");
  // Each order is a drag of its own, with the finger lifted before the next begins.
  for (const auto& order : DotPaths::kOrders) dragThrough(p, order);
}

}  // namespace

// Needs at least one dot, because front() and back() of an empty span are undefined. The first dot
// is pressed and then also moved to, so it gets the same rest as the others: a path of three dots
// takes 210 ms of waiting.
void dragThrough(Player& p, std::span<const int> dots) {
  constexpr Duration kRest = 70ms;
  const auto pointOf = [&p](int dot) {
    const Point middle = p.clip("d" + std::to_string(dot)).stagePosition();
    return Point{std::round(middle.x), std::round(middle.y)};
  };
  // Worked out before the press, so that the release needs no clip lookup once the last dot has
  // been reached and the lock may have reacted.
  const Point end = pointOf(dots.back());
  p.driver.press(pointOf(dots.front()));
  for (const int dot : dots) {
    p.driver.move(pointOf(dot));
    p.driver.wait(kRest);
  }
  p.driver.release(end);
}

Steps steps(Player& p) {
  using My = MyVar3;
  // Most places hand out their first thing as pt1; a second, third or fourth one there is named in
  // the call, as with the four bees at the chameleon.
  const auto take = [&p](Flag taken, const Where& where, std::string_view pickup = "pt1") {
    return p.tapping(taken, where, pickup);
  };
  // The default target is mc2. The bees' cells use mc1, and the second thing given to the serpent
  // or the throne goes to mc3.
  const auto use = [&p](Flag used, const Where& where, Object::Id object, std::string_view target = "mc2") {
    return p.applying(used, where, object, target);
  };
  // The order matters wherever one thing leads to another: the apple comes before the monkey's
  // lock, and the one chesel serves three marks before the lock it helps to open. Flags are not
  // always named after the object that sets them: red1 sets green_hitted, red2 star_hitted, setq
  // goldstraw_hitted and yellow honeytube_hitted. The last entry has an empty action and is done
  // once the final page shows, so the list is not finished until the door's paths have led there.
  return {
      take(&My::apple_taken, kBough),
      use(&My::apple_hitted, kMonkey, Object::apple),
      p.dialling(&My::puzzlesolved1, kMonkeyLock, {8, 9, 6, 4}, "mc"),
      take(&My::chesel_taken, kMonkeyLock),
      use(&My::chesel1_hitted, kMark1, Object::chesel),
      use(&My::chesel2_hitted, kMark2, Object::chesel),
      use(&My::chesel3_hitted, kMark3, Object::chesel),
      p.dialling(&My::puzzlesolved2, kChiselLock, {3, 5, 7}, "mc"),
      take(&My::nife_taken, kChiselLock),
      use(&My::nife_hitted, kCabbage, Object::nife),
      take(&My::veg_taken, kCabbage),
      use(&My::veg_hitted, kElephant, Object::veg),
      take(&My::corret_taken, kElephant),
      use(&My::corret_hitted, kHare, Object::corret),
      take(&My::bottle_taken, kHare),
      use(&My::bottle_hitted, kComb, Object::bottle),
      take(&My::honey_taken, kComb),
      take(&My::bees_taken, kComb, "pt2"),
      use(&My::honey_hitted, kBear, Object::honey),
      take(&My::fish_taken, kBear),
      use(&My::fish_hitted, kCrocodile, Object::fish),
      take(&My::cot1_taken, kCrocodile),

      p.doing(&My::puzzlesolved7, kBoard, [&p] { slideTiles(p); }),
      take(&My::match_taken, kGarden),
      p.tapping(&My::open1, kMatchbox, "mc2"),
      take(&My::fire_taken, kMatchbox),
      use(&My::fire_hitted, kBrazier, Object::fire),
      p.looking(&My::open2, kHall),
      use(&My::cot1_hitted, kShrine, Object::cot1),
      take(&My::cot2_taken, kShrine),
      use(&My::cot2_hitted, kStele, Object::cot2),
      p.dialling(&My::puzzlesolved3, kMoonLock, {4, 2, 1, 3}, "mc"),
      take(&My::net_taken, kMoonLock),
      use(&My::net_hitted, kFlower, Object::net),
      take(&My::vandu_taken, kFlower),
      use(&My::vandu_hitted, kChameleon, Object::vandu),
      take(&My::bee1_taken, kChameleon),
      take(&My::bee2_taken, kChameleon, "pt2"),
      take(&My::bee3_taken, kChameleon, "pt3"),
      take(&My::bee4_taken, kChameleon, "pt4"),
      use(&My::bee1_hitted, kCells, Object::bee, "mc1"),
      use(&My::bee2_hitted, kCells, Object::bee, "mc1"),
      use(&My::bee3_hitted, kCells, Object::bee, "mc1"),
      use(&My::bee4_hitted, kCells, Object::bee, "mc1"),
      p.looking(&My::All_bee, kCells),
      p.dialling(&My::puzzlesolved4, kBeeLock, {1, 4, 1, 5}),
      take(&My::stick_taken, kFalls),

      use(&My::stick_hitted, kTwig, Object::stick),
      take(&My::hock_taken, kTwig),
      use(&My::hock_hitted, kHoist, Object::hock),
      p.looking(&My::open4, kSanctuary),
      p.dialling(&My::puzzlesolved5, kHookLock, {5, 3, 6, 4}, "mc"),
      take(&My::boun_taken, kHookLock),
      use(&My::boun_hitted, kTiger, Object::boun),
      take(&My::doler_taken, kTiger),
      use(&My::doler_hitted, kAltar, Object::doler),
      take(&My::diamond_taken, kAltar),
      use(&My::diamond_hitted, kIdol, Object::diamond),
      take(&My::red1_taken, kIdol),
      take(&My::red2_taken, kIdol, "pt2"),
      use(&My::green_hitted, kSerpent, Object::red1),
      use(&My::star_hitted, kSerpent, Object::red2, "mc3"),
      take(&My::king_taken, kSerpent),
      take(&My::straw_taken, kSerpent, "pt2"),
      use(&My::straw_hitted, kBeeBox, Object::straw),
      take(&My::setq_taken, kBeeBox),
      use(&My::goldstraw_hitted, kJar, Object::setq),
      take(&My::yellow_taken, kJar),
      use(&My::king_hitted, kThrone, Object::king),
      use(&My::honeytube_hitted, kThrone, Object::yellow, "mc3"),
      take(&My::map_taken, kThrone),
      p.looking(&My::seen_1, kMap),
      p.doing(&My::puzzlesolved6, kDoor, [&p] { drawPaths(p); }),
      {"ending", [&p] { return p.game.onFinalPage(); }, kSanctuary, [] {}},
  };
}

}  // namespace fivedoors::game3
