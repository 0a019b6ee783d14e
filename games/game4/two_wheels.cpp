#include "games/game4/two_wheels.h"

#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

constexpr WheelTiles kGoal{{{{1, 2, 3, 4}, {5, 6, 1, 7}}}};
constexpr int kPlaces = 4;
constexpr double kQuarter = 90;
constexpr Duration kTurnTime = 300ms;

constexpr int otherThan(int wheel) { return wheel == 1 ? 2 : 1; }
constexpr int sharedPlaceOf(int wheel) { return WheelTiles::kShared.at(wheel - 1); }

}  // namespace

WheelTiles WheelTiles::turned(int wheel) const {
  WheelTiles next = *this;
  const auto shared = [&next](int of) -> int& { return next.wheels.at(of - 1).at(sharedPlaceOf(of) - 1); };
  auto& places = next.wheels.at(wheel - 1);
  std::ranges::rotate(places, places.end() - 1);
  shared(otherThan(wheel)) = shared(wheel);
  return next;
}

bool WheelTiles::solved() const { return *this == kGoal; }

TwoWheels::TwoWheels(Clip& slot)
    : Task(slot, CloseUp::kOpen, &MyVar4::puz3, {.delay = kPause, .inputOff = 3, .inputOn = 6, .last = "a3"},
           {}) {}

void TwoWheels::arm() {
  tiles_ = {};
  showTiles();
  works()["ss"].hide();
  for (const int wheel : {1, 2}) listen(works().child("h", wheel), Event::click, [=, this] { turn(wheel); });
}

void TwoWheels::turn(int wheel) {
  game.playSound("numtext");
  works().setLocked(true);
  tile(otherThan(wheel), sharedPlaceOf(otherThan(wheel))).hide();

  // The tiles turn against their wheel, so that their numbers stay upright.
  for (int place = 1; place <= kPlaces; ++place)
    tile(wheel, place).tween({.rotation = -kQuarter, .time = kTurnTime});
  Clip& turning = works().child("m", wheel);
  turning.raise();
  turning.tween({.rotation = kQuarter, .time = kTurnTime}, [=, this] { endTurn(wheel); });
}

void TwoWheels::endTurn(int wheel) {
  works().setLocked(false);
  tiles_ = tiles_.turned(wheel);
  showTiles();
  if (!tiles_.solved() || !game.holds(&MyVar4::clueclick)) return;

  works()["ss"].show();
  game.fixedConsume(Object::cluePaper);
  succeed();
}

// The wheels never stay turned: they spring back, and their tiles take the numbers that have arrived.
void TwoWheels::showTiles() {
  for (const int wheel : {1, 2}) {
    works().child("m", wheel).setRotation(0);
    for (int place = 1; const int number : tiles_.wheels.at(wheel - 1)) {
      Clip& shown = tile(wheel, place++);
      shown.gotoAndStop(number);
      shown.setRotation(0);
      shown.show();
    }
  }
}

}  // namespace fivedoors::game4
