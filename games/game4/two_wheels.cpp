/*
 * Runs a puzzle of two wheels that share a tile, where a tap on a hub turns one wheel a quarter
 * clockwise. A turn has two halves: `turn` locks the works, swaps the images and starts the
 * tweens, and `endTurn` unlocks, brings `tiles_` up to date, renumbers both images and tests for
 * the goal. `tiles_` alone decides what is solved; the images are painted from it and their
 * numbers are never read back.
 */
#include "games/game4/two_wheels.h"

#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// The shared tile is written twice: the 1 at place 1 of wheel 1 is the 1 at place 3 of wheel 2.
// The two must agree, since `turned` keeps them equal and a goal where they differ could not be
// reached.
constexpr WheelTiles kGoal{{{{1, 2, 3, 4}, {5, 6, 1, 7}}}};
constexpr std::array<std::string_view, 2> kMarkers{"hit", "bit"};
constexpr double kQuarter = 90;
constexpr Duration kTurnTime = 300ms;

constexpr int otherThan(int wheel) { return wheel == 1 ? 2 : 1; }
constexpr int sharedPlaceOf(int wheel) { return WheelTiles::kShared.at(wheel - 1); }

void turnBy(Clip& part, double angle, Action done = {}) {
  // Rounding the target keeps small errors from adding up over many turns: from 89.97, a quarter
  // turn aims at 180 and not at 179.97.
  part.tween({.rotation = std::round(part.rotation() + angle), .time = kTurnTime}, std::move(done));
}

}  // namespace

WheelTiles WheelTiles::turned(int wheel) const {
  WheelTiles next = *this;
  const auto shared = [&next](int of) -> int& { return next.wheels.at(of - 1).at(sharedPlaceOf(of) - 1); };
  auto& places = next.wheels.at(wheel - 1);
  // The last tile comes round to the first place. From the start, turning wheel 1 makes {1, 7, 2,
  // 5} into {5, 1, 7, 2}; its place 1 now holds 5, so place 3 of wheel 2 becomes 5 as well, giving
  // {4, 6, 5, 3}.
  std::ranges::rotate(places, places.end() - 1);
  shared(otherThan(wheel)) = shared(wheel);
  return next;
}

bool WheelTiles::solved() const { return *this == kGoal; }

TwoWheels::TwoWheels(Clip& slot)
    : Task(slot, CloseUp::kOpen, &MyVar4::puz3, {.delay = kPause, .inputOff = 3, .inputOn = 6, .last = "a3"},
           {}) {}

Clip& TwoWheels::carriedTo(int wheel, int place) const {
  const Point marker = works().child(kMarkers.at(wheel - 1), place).stagePosition();
  // Turning moves the tiles about, so a child's index does not tell its place. Stage positions can
  // be compared across different parents, and taking the nearest tile allows for a tween that ends
  // slightly off the marker.
  return **std::ranges::min_element(turning(wheel).children(), {}, [marker](const auto& tile) {
    return (tile->stagePosition() - marker).length();
  });
}

void TwoWheels::arm() {
  tiles_ = {};
  numberTiles();
  works()["ss"].hide();
  // Both turning images have a tile on the shared place, so one of the two is hidden.
  carriedTo(2, sharedPlaceOf(2)).hide();
  for (const int wheel : {1, 2}) {
    resting(wheel).hide();
    listen(works().child("h", wheel), Event::click, [=, this] { turn(wheel); });
  }
}

// The turning wheel takes the shared tile with it, so the other shows a gap.
void TwoWheels::turn(int wheel) {
  const int other = otherThan(wheel);
  game.playSound("numtext");
  // A second tap during the tween would start a turn from tiles that `endTurn` has not yet
  // updated.
  works().setLocked(true);

  turning(other).show();
  carriedTo(other, sharedPlaceOf(other)).hide();
  resting(other).show();
  resting(other).child("a", sharedPlaceOf(other)).hide();

  resting(wheel).hide();
  turning(wheel).show();
  for (const auto& tile : turning(wheel).children()) {
    // The shared tile may still be hidden from `arm` or from a turn of the other wheel.
    tile->show();
    turnBy(*tile, -kQuarter);  // Its number stays upright.
  }
  turnBy(works().child("spokes", wheel), kQuarter);
  turnBy(turning(wheel), kQuarter, [=, this] { endTurn(wheel); });
}

void TwoWheels::endTurn(int wheel) {
  works().setLocked(false);
  tiles_ = tiles_.turned(wheel);
  // This has to wait for the end of the tween, because `carriedTo` goes by where the tiles lie
  // now. On the wheel that turned, each carried tile keeps its number; on the other, only the
  // shared tile can change.
  numberTiles();
  turning(wheel).hide();
  resting(wheel).show();
  for (const int each : {1, 2}) resting(each).child("a", sharedPlaceOf(each)).show();
  // The goal counts only if clueclick is held when a turn ends. Reached without it, nothing
  // happens and the wheels stay in play; four turns of one wheel bring the goal round again.
  if (!tiles_.solved() || !game.holds(&MyVar4::clueclick)) return;

  resting(1).child("a", sharedPlaceOf(1)).hide();
  works()["ss"].show();
  game.fixedConsume(Object::cluePaper);
  succeed();
}

void TwoWheels::numberTiles() {
  for (const int wheel : {1, 2}) {
    for (int place = 1; const int number : tiles_.wheels.at(wheel - 1)) {
      // A tile shows a number by standing on the frame of that number. `place` goes up only in the
      // next statement, so both images are given the same place.
      carriedTo(wheel, place).gotoAndStop(number);
      resting(wheel).child("a", place++).gotoAndStop(number);
    }
  }
}

}  // namespace fivedoors::game4
