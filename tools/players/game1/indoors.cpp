/*
 * Builds the lists of steps for the indoor rooms. A step names the flag that shows it is done, the
 * place to be in and the action there; the functions returning Steps perform nothing themselves.
 * Actions run later and refer to the Player, which must therefore outlive the list. Only the maze
 * steering acts at once, and it is called from inside such an action.
 */
#include "tools/players/game1/indoors.h"

#include <array>

#include "frame/holders/my_var1.h"

namespace fivedoors::game1 {
namespace {

constexpr Where kStudy{"f5"};
constexpr Where kComputer{"f5", 2};
constexpr Where kClock{"f5", 3};
constexpr Where kNursery{"f6"};
constexpr Where kGlasshouse{"f7"};
constexpr Where kLoft{"f8"};

/// Where the magnet draws out a disc.
struct Hole {
  Where where;
  std::string_view target;
  Flag used;
  std::string_view disc;
  Flag discTaken;
  std::string_view magnet;
  Flag magnetTaken;
};
// One row per hole. The magnet has a separate flag for each, because it can be put in and taken
// back at every one.
const std::array<Hole, 3> kHoles{{
    {{"f4"},
     "drain.w1",
     &MyVar1::magnet1_hit,
     "round1",
     &MyVar1::round1_taken,
     "magnet1",
     &MyVar1::magnet1_taken},
    {kStudy, "vent.w1", &MyVar1::magnet2_hit, "round2", &MyVar1::round2_taken, "magnet2",
     &MyVar1::magnet2_taken},
    {kLoft, "gap.w1", &MyVar1::magnet3_hit, "round4", &MyVar1::round4_taken, "magnet3",
     &MyVar1::magnet3_taken},
}};

/// Holds a button until the marker has come that far along its direction, or the goal has ended the run.
void steerTo(Player& p, const Clip& marker, Point target) {
  constexpr Duration kGlance = 33ms;
  constexpr int kMostGlances = 300;
  // Fixed at the start. The longer side decides the axis, and the button is held for that axis
  // alone.
  const Point way = target - marker.position();
  const bool level = std::abs(way.x) > std::abs(way.y);
  // The buttons are numbered 1 up, 2 right, 3 down and 4 left. A way of (30, -5) is level and
  // positive, so button 2 is held.
  const Clip& button = marker.parent()->child("m", level ? (way.x > 0 ? 2 : 4) : (way.y > 0 ? 3 : 1));
  const auto ahead = [&] {
    const Point left = target - marker.position();
    // Positive while the rest of the way has the sign of the whole, in either direction. With a
    // way of -40, a rest of -5 gives 200 and goes on; an overshoot of 3 gives -120 and stops.
    return (level ? left.x * way.x : left.y * way.y) > 0;
  };

  const std::optional<Point> point = tapPoint(button);
  if (!point) throw Stuck("the maze's buttons do not answer");
  p.driver.press(*point);
  for (int glances = 0; button.isButton() && ahead(); ++glances) {
    // Gives up after 300 glances of 33 ms, just under ten seconds of the app's clock.
    if (glances == kMostGlances) throw Stuck("the marker does not get there");
    p.driver.wait(kGlance);
  }
  p.driver.release(*point);
}

}  // namespace

void steerThrough(Player& p, const std::vector<std::string_view>& clips) {
  // Positions are compared as they stand, without conversion, so the marker and the named clips
  // must share one coordinate space.
  for (const std::string_view name : clips) steerTo(p, p.clip("ss"), p.clip(name).position());
}

Steps studyFinds(Player& p) {
  return {
      p.tapping(&MyVar1::ani3_taken, kStudy, "ani_3"),
      p.tapping(&MyVar1::pink_taken, kStudy, "pink"),
      p.tapping(&MyVar1::bread_taken, kStudy, "bread"),
  };
}

Steps magnetRounds(Player& p) {
  Steps steps;
  const auto fetchMagnet = [&](const Hole& hole) {
    Step fetch = p.tapping(hole.magnetTaken, hole.where, hole.magnet);
    // Nothing is to be fetched if the hole was never used, if the magnet was already taken back
    // from it, or if all three holes are used and it has no further purpose. The reference to the
    // hole stays valid after the return because kHoles is static.
    fetch.done = [&p, &hole] {
      return !p.game.holds(hole.used) || p.game.holds(hole.magnetTaken) ||
             p.game.holds({&MyVar1::magnet1_hit, &MyVar1::magnet2_hit, &MyVar1::magnet3_hit});
    };
    steps.push_back(fetch);
  };
  // The magnet may have been left at any of the holes.
  std::ranges::for_each(kHoles, fetchMagnet);
  // In a fresh game the three fetches above are done from the start. Each round then applies the
  // magnet, takes the disc and fetches the magnet for the next hole; after the last hole that
  // fetch counts as done.
  for (const auto& hole : kHoles) {
    steps.push_back(p.applying(hole.used, hole.where, Object::magnet, hole.target));
    steps.push_back(p.tapping(hole.discTaken, hole.where, hole.disc));
    fetchMagnet(hole);
  }
  return steps;
}

Steps studyDoor(Player& p) {
  // Both yellow objects go to the same target, so only their flags tell the two steps apart. The
  // key comes out of close-up 3 and is used in close-up 1.
  return {
      p.applying(&MyVar1::yellow1_hit, kClock, Object::yellow, "mc.w1"),
      p.applying(&MyVar1::yellow2_hit, kClock, Object::yellow, "mc.w1"),
      p.tapping(&MyVar1::key3_taken, kClock, "key3"),
      p.applying(&MyVar1::key3_hit, {"f5", 1}, Object::key3, "mc.w1"),
  };
}

Steps loftButtons(Player& p) {
  return {
      p.doing(&MyVar1::countclick, {"f8", 1},
              [&p] {
                // Three taps on d1, then two on d2.
                for (const char* button : {"d1", "d1", "d1", "d2", "d2"}) p.tap(button);
              }),
      p.tapping(&MyVar1::sweet_taken, kLoft, "sweet"),
  };
}

Steps nurseryDoor(Player& p) {
  constexpr Where kSockets{"f6", 4};
  // Five objects go to the one target w1, each with a flag of its own, so a game broken off
  // halfway resumes at the first socket still open.
  return {
      p.applying(&MyVar1::shape1_hit, kSockets, Object::green, "w1"),
      p.applying(&MyVar1::shape2_hit, kSockets, Object::ash, "w1"),
      p.applying(&MyVar1::shape3_hit, kSockets, Object::pink, "w1"),
      p.applying(&MyVar1::shape4_hit, kSockets, Object::blue, "w1"),
      p.applying(&MyVar1::shape5_hit, kSockets, Object::red, "w1"),
  };
}

Steps glasshouseFinds(Player& p) {
  return {
      p.looking(&MyVar1::banana, {"f7", 2}),
      p.doing(&MyVar1::circle, {"f7", 1},
              [&p] {
                for (const int square : kGridTurns) p.tap("r" + std::to_string(square));
              }),
      p.tapping(&MyVar1::knife_taken, kGlasshouse, "knife"),
      p.tapping(&MyVar1::doll_taken, kGlasshouse, "doll"),
  };
}

Steps mazeRun(Player& p) {
  // It dawdles on purpose: only a slow run leads to the bakehouse's sampler.
  Step run = p.doing(&MyVar1::smknow, kComputer, [&p] {
    p.tap("startt");
    // Tested after the start button: if this flag holds, there is no maze to steer through.
    if (p.game.holds(&MyVar1::puz2)) return;
    p.driver.wait(1min);
    steerThrough(p, kWayThroughMaze);
  });
  // The run can end with either flag. Without this, a run that set only smileknow would count as
  // undone.
  run.done = [&p] { return p.game.holds(&MyVar1::smileknow) || p.game.holds(&MyVar1::smknow); };
  return {
      p.applying(&MyVar1::doll_hit, {"f6", 3}, Object::doll, "w1"),
      p.tapping(&MyVar1::pendrive_taken, kNursery, "pendrive"),
      p.applying(&MyVar1::pendrive_hit, kComputer, Object::pendrive, "mc.w1"),
      run,
  };
}

Steps loftTrunk(Player& p) {
  // The scope is used in the nursery, before the four values are dialled in the loft; the last
  // step takes what the loft then offers.
  return {
      p.applying(&MyVar1::scope_hit, {"f6", 1}, Object::scope, "w1"),
      p.dialling(&MyVar1::colordone1, {"f8", 2}, {4, 2, 3, 5}),
      p.tapping(&MyVar1::ambu_taken, kLoft, "ambu"),
  };
}

Steps fruitMachine(Player& p) {
  // Three objects share the target w1 and are told apart by their flags. The fruits are taken
  // last.
  return {
      p.applying(&MyVar1::vil_hit, kGlasshouse, Object::ambu, "w1"),
      p.applying(&MyVar1::ambu_hit, kGlasshouse, Object::vil, "w1"),
      p.applying(&MyVar1::thread_hit, kGlasshouse, Object::thread, "w1"),
      p.tapping(&MyVar1::fruits_taken, kGlasshouse, "fruits"),
  };
}

Steps toyCupboard(Player& p) {
  return {
      p.doing(&MyVar1::puzzle, {"f6", 2},
              [&p] {
                // The slides are worked out when the action runs, from the puzzle as it then
                // stands, and once for the whole loop. Only the starting square of each is tapped.
                for (const auto& [from, to] : p.slidesToGoal()) p.tap("mc.m" + std::to_string(from));
              }),
      p.tapping(&MyVar1::lock_taken, kNursery, "lock"),
  };
}

}  // namespace fivedoors::game1
