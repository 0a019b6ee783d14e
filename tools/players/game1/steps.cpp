/*
 * Builds the walkthrough of the game as one list of steps in playing order. The group functions
 * return runs of steps, and steps() joins them so that a thing is picked up before a later step
 * applies it. A step ties a MyVar1 flag to a place and an action; a few swap in a done test of
 * their own, where one flag cannot tell whether anything is left to do. The actions hold a
 * reference to the Player, which must therefore outlive the list.
 */
#include <array>

#include "frame/documents/vorn1.h"
#include "tools/players/game1/moves.h"

namespace fivedoors::game1 {
namespace {

constexpr Where kFarmyard{"main"};
constexpr Where kNest{"main", 1};
constexpr Where kPump{"main", 6};
constexpr Where kGarden{"f1"};
constexpr Where kFlowers{"f1", 5};
constexpr Where kHouseFront{"f2"};
constexpr Where kNiche{"f2", 1};
constexpr Where kWoodyard{"f3"};
constexpr Where kBakehouse{"f4"};
constexpr Where kOrchardGate{"f4", 3};
constexpr Where kDresser{"f4", 4};
constexpr Where kOven{"f4", 5};
constexpr Where kStudy{"f5"};
constexpr Where kComputer{"f5", 2};
constexpr Where kClock{"f5", 3};
constexpr Where kNursery{"f6"};
constexpr Where kGemDoor{"f6", 4};
constexpr Where kGlasshouse{"f7"};
constexpr Where kLoft{"f8"};

// The nest is served in two rounds. Eggs 1 and 2 go in before the stick is taken, the stick is
// used before egg 4 is taken, and eggs 3 and 4 go in before the wheel. The wheel is fitted before
// the crank is wound. The board at main 4 is tapped until clip bb shows the label a3, so its
// starting label does not matter and no tap is made if it is already there.
Steps yardGate(Player& p) {
  return {
      p.tapping(&MyVar1::buget_taken, kFarmyard, "buget"),
      p.tapping(&MyVar1::egg2_taken, kFarmyard, "egg_2"),
      p.applying(&MyVar1::buget_hit, kPump, Object::buget, "w1"),
      p.tapping(&MyVar1::buget1_taken, kPump, "buget1"),
      p.applying(&MyVar1::pot, {"main", 3}, Object::buget1, "w1"),
      p.tapping(&MyVar1::egg1_taken, {"main", 3}, "egg_1"),
      p.doing(&MyVar1::done1, {"main", 4},
              [&p] {
                while (p.clip("bb").label() != "a3") p.tap("d1");
              }),
      p.tapping(&MyVar1::egg3_taken, {"main", 4}, "egg_3"),
      p.applying(&MyVar1::egg1_hit, kNest, Object::egg, "w1"),
      p.applying(&MyVar1::egg2_hit, kNest, Object::egg, "w1"),
      p.tapping(&MyVar1::stick_taken, kNest, "stick"),
      p.applying(&MyVar1::stick_hit, {"main", 5}, Object::stick, "w1"),
      p.tapping(&MyVar1::egg4_taken, {"main", 5}, "egg_4"),
      p.applying(&MyVar1::egg3_hit, kNest, Object::egg, "w1"),
      p.applying(&MyVar1::egg4_hit, kNest, Object::egg, "w1"),
      p.tapping(&MyVar1::wheel_taken, kNest, "wheel"),
      p.applying(&MyVar1::wheel_hit, {"main", 2}, Object::wheel, "w1"),
      p.doing(&MyVar1::rot1, {"main", 2}, [&p] { windCrank(p, kFullWinding); }),
  };
}

// Mostly gathers things for later groups, so it has to come early: the wood, axe, puchi and ladder
// go to frontDoor, round3 to studyDoor, the ash, green and red to nurseryDoor, and the thread
// waits until toyCupboard. Only the water is used up here.
Steps woodChest(Player& p) {
  return {
      p.tapping(&MyVar1::water_taken, kGarden, "water"),
      p.tapping(&MyVar1::ash_taken, kGarden, "ash"),
      p.tapping(&MyVar1::round3_taken, kGarden, "round3"),
      p.looking(&MyVar1::apple, {"f1", 4}),
      p.tapping(&MyVar1::puchi_taken, kFlowers, "puchi"),
      p.applying(&MyVar1::waterclick, kFlowers, Object::water, "w1"),
      p.tapping(&MyVar1::ani1_taken, kHouseFront, "ani_1"),
      p.tapping(&MyVar1::thread_taken, kHouseFront, "thread"),
      p.looking(&MyVar1::orange, {"f2", 5}),
      p.tapping(&MyVar1::green_taken, {"f2", 5}, "green"),
      p.tapping(&MyVar1::ladder_taken, kWoodyard, "ladder"),
      p.tapping(&MyVar1::red_taken, kWoodyard, "red"),
      p.tapping(&MyVar1::ani2_taken, kWoodyard, "ani_2"),
      p.dialling(&MyVar1::colordone, {"f3", 1}, {3, 4, 2, 1}),
      p.tapping(&MyVar1::wood_taken, kWoodyard, "wood"),
      p.tapping(&MyVar1::axe_taken, kWoodyard, "axe"),
  };
}

// One chain runs through the middle: the dial, the shavel, the bone it digs out, key2 in return
// for the bone, and then the lock at f2 4's neighbour, f2 2. Using key2 sets key1_hit, so the flag
// and the object differ in number. The ladder placed at the end is the one orchardGate drags
// aside.
Steps frontDoor(Player& p) {
  return {
      p.tapping(&MyVar1::open1, {"f2", 4}, "cc"),
      p.applying(&MyVar1::wood_hit, {"f2", 4}, Object::wood, "w1"),
      p.applying(&MyVar1::axe_hit, kNiche, Object::axe, "w1"),
      p.dialling(&MyVar1::num2310, {"f1", 1}, {4, 5, 3, 2}),
      p.tapping(&MyVar1::shavel_taken, kGarden, "shavel"),
      p.looking(&MyVar1::colorknow, kFarmyard),
      p.applying(&MyVar1::puchi_hit, kPump, Object::puchi, "w1"),
      p.tapping(&MyVar1::ani4_taken, kPump, "ani_4"),
      p.applying(&MyVar1::shavel_hit, {"main", 7}, Object::shavel, "w1"),
      p.tapping(&MyVar1::bone_taken, {"main", 7}, "bone"),
      p.applying(&MyVar1::bone_hit, {"f3", 2}, Object::bone, "w1"),
      p.tapping(&MyVar1::key2_taken, {"f3", 2}, "key2"),
      p.applying(&MyVar1::key1_hit, {"f2", 2}, Object::key2, "w1"),
      p.applying(&MyVar1::ladder_hit, kBakehouse, Object::ladder, "foothold.w1"),
  };
}

// Clip rr is tapped in two separate steps, ovenoff and then breadknow, so a run that stops between
// them still has exactly the second tap to make. The four ani come from three groups: 1 and 2 from
// woodChest, 4 from frontDoor and 3 from here.
Steps bakersBox(Player& p) {
  return {
      p.tapping(&MyVar1::ani3_taken, kStudy, "ani_3"),
      p.tapping(&MyVar1::pink_taken, kStudy, "pink"),
      p.tapping(&MyVar1::bread_taken, kStudy, "bread"),
      p.tapping(&MyVar1::oven, kOven, "cc"),
      p.applying(&MyVar1::bread_hit, kOven, Object::bread, "mc.w1"),
      p.tapping(&MyVar1::ovenoff, kOven, "rr"),
      p.tapping(&MyVar1::breadknow, kOven, "rr"),
      p.dialling(&MyVar1::num1952, {"f2", 3}, {3, 11, 7, 4}),
      p.tapping(&MyVar1::magnet_taken, kHouseFront, "magnet"),
      p.applying(&MyVar1::ani1_hit, kNiche, Object::ani, "w1"),
      p.applying(&MyVar1::ani2_hit, kNiche, Object::ani, "w1"),
      p.applying(&MyVar1::ani3_hit, kNiche, Object::ani, "w1"),
      p.applying(&MyVar1::ani4_hit, kNiche, Object::ani, "w1"),
  };
}

/// Where the magnet draws out a disc.
struct Hole {
  // The flag used marks the magnet as put into target; after that the disc and the magnet are
  // picked up under names of their own, each with its own flag.
  Where where;
  std::string_view target;
  Flag used;
  std::string_view disc;
  Flag discTaken;
  std::string_view magnet;
  Flag magnetTaken;
};
// The third row gives round4, not round3, because round3 is picked up in the garden. The array has
// static lifetime, which lets the steps keep references to its rows after magnetRounds returns.
const std::array<Hole, 3> kHoles{{
    {kBakehouse, "drain.w1", &MyVar1::magnet1_hit, "round1", &MyVar1::round1_taken, "magnet1",
     &MyVar1::magnet1_taken},
    {kStudy, "vent.w1", &MyVar1::magnet2_hit, "round2", &MyVar1::round2_taken, "magnet2",
     &MyVar1::magnet2_taken},
    {kLoft, "gap.w1", &MyVar1::magnet3_hit, "round4", &MyVar1::round4_taken, "magnet3",
     &MyVar1::magnet3_taken},
}};

// Returns twelve steps: a fetch for each hole, then for each hole in turn the magnet in, the disc
// out and the magnet back. There is a single magnet, so it has to be back in hand before the next
// hole.
Steps magnetRounds(Player& p) {
  Steps steps;
  const auto fetchMagnet = [&](const Hole& hole) {
    Step fetch = p.tapping(hole.magnetTaken, hole.where, hole.magnet);
    // A fetch counts as done if the magnet has not gone into this hole, has been taken back out,
    // or has served all three holes and is no longer needed. On a fresh run the three leading
    // fetches are therefore done at once; if magnet2_hit is set and magnet2_taken is not, with
    // another hole still unused, the study's fetch remains.
    fetch.done = [&p, &hole] {
      return !p.game.holds(hole.used) || p.game.holds(hole.magnetTaken) ||
             p.game.holds({&MyVar1::magnet1_hit, &MyVar1::magnet2_hit, &MyVar1::magnet3_hit});
    };
    steps.push_back(fetch);
  };
  // The magnet may have been left at any of the holes.
  std::ranges::for_each(kHoles, fetchMagnet);
  for (const auto& hole : kHoles) {
    steps.push_back(p.applying(hole.used, hole.where, Object::magnet, hole.target));
    steps.push_back(p.tapping(hole.discTaken, hole.where, hole.disc));
    // After the last hole this one is already done, since by then the three hit flags hold, and
    // the magnet stays where it is.
    fetchMagnet(hole);
  }
  return steps;
}

// The four discs go into the dresser first: round3 from woodChest, the others from magnetRounds.
// The two yellows then go to the clock, which yields key3 for the study's door.
Steps studyDoor(Player& p) {
  return {
      p.applying(&MyVar1::round1_hit, kDresser, Object::round1, "mc.w1"),
      p.applying(&MyVar1::round2_hit, kDresser, Object::round2, "mc.w1"),
      p.applying(&MyVar1::round3_hit, kDresser, Object::round3, "mc.w1"),
      p.applying(&MyVar1::round4_hit, kDresser, Object::round4, "mc.w1"),
      p.tapping(&MyVar1::yellow1_taken, kBakehouse, "yellow_1"),
      p.tapping(&MyVar1::yellow2_taken, kBakehouse, "yellow_2"),
      p.applying(&MyVar1::yellow1_hit, kClock, Object::yellow, "mc.w1"),
      p.applying(&MyVar1::yellow2_hit, kClock, Object::yellow, "mc.w1"),
      p.tapping(&MyVar1::key3_taken, kClock, "key3"),
      p.applying(&MyVar1::key3_hit, {"f5", 1}, Object::key3, "mc.w1"),
  };
}

// The gems arrive from different groups, and the blue one is had here in exchange for the sweet.
// Each shape takes one particular gem, so the pairs of flag and object must stay together when
// this list is edited.
Steps nurseryDoor(Player& p) {
  return {
      p.doing(&MyVar1::countclick, {"f8", 1},
              [&p] {
                // Three taps on d1 and then two on d2, counted from a fresh start; the loop does
                // not look at what has been pressed before.
                for (const char* button : {"d1", "d1", "d1", "d2", "d2"}) p.tap(button);
              }),
      p.tapping(&MyVar1::sweet_taken, kLoft, "sweet"),
      p.applying(&MyVar1::sweet_hit, {"f1", 3}, Object::sweet, "w1"),
      p.tapping(&MyVar1::blue_taken, {"f1", 3}, "blue"),
      p.applying(&MyVar1::shape1_hit, kGemDoor, Object::green, "w1"),
      p.applying(&MyVar1::shape2_hit, kGemDoor, Object::ash, "w1"),
      p.applying(&MyVar1::shape3_hit, kGemDoor, Object::pink, "w1"),
      p.applying(&MyVar1::shape4_hit, kGemDoor, Object::blue, "w1"),
      p.applying(&MyVar1::shape5_hit, kGemDoor, Object::red, "w1"),
  };
}

Steps mazeRun(Player& p) {
  // It dawdles on purpose: only a slow run leads to the bakehouse's sampler.
  Step run = p.doing(&MyVar1::smknow, kComputer, [&p] {
    p.tap("startt");
    // If puz2 holds once the start has been tapped, there is no marker to steer, and both the wait
    // and the steering are skipped.
    if (p.game.holds(&MyVar1::puz2)) return;
    // The whole delay comes before the first button is pressed, so the steering itself can go at
    // its usual pace.
    p.driver.wait(1min);
    steerThrough(p, kWayThroughMaze);
  });
  // Either outcome will do. With the smknow flag alone, a run that had ended in smileknow would
  // still look undone and would be played again.
  run.done = [&p] { return p.game.holds(&MyVar1::smileknow) || p.game.holds(&MyVar1::smknow); };
  return {
      p.looking(&MyVar1::banana, {"f7", 2}),
      p.doing(&MyVar1::circle, {"f7", 1},
              [&p] {
                // A number that comes twice turns its square twice, as the closing 24, 24 does.
                // The list is played from its beginning whatever the grid shows, so it assumes
                // squares that have not been turned yet.
                for (const int square : kGridTurns) p.tap("r" + std::to_string(square));
              }),
      p.tapping(&MyVar1::knife_taken, kGlasshouse, "knife"),
      p.tapping(&MyVar1::doll_taken, kGlasshouse, "doll"),
      p.applying(&MyVar1::doll_hit, {"f6", 3}, Object::doll, "w1"),
      p.tapping(&MyVar1::pendrive_taken, kNursery, "pendrive"),
      p.applying(&MyVar1::pendrive_hit, kComputer, Object::pendrive, "mc.w1"),
      run,
  };
}

Steps bowAndArrow(Player& p) {
  Step sampler = p.looking(&MyVar1::ileknow, {"f4", 1});
  // With smileknow set, the sampler has nothing to add and is passed over; after a run that gave
  // only smknow, it has to be looked at before the smile dial.
  sampler.done = [&p] { return p.game.holds(&MyVar1::ileknow) || p.game.holds(&MyVar1::smileknow); };
  return {
      sampler,
      p.dialling(&MyVar1::smile, {"f4", 2}, {5, 11, 4, 8, 10}),
      p.tapping(&MyVar1::scope_taken, kBakehouse, "scope"),
      p.dialling(&MyVar1::balldone, {"f1", 2}, {2, 3, 2}),
      p.tapping(&MyVar1::vil_taken, kGarden, "vil"),
      p.applying(&MyVar1::scope_hit, {"f6", 1}, Object::scope, "w1"),
      p.dialling(&MyVar1::colordone1, {"f8", 2}, {4, 2, 3, 5}),
      p.tapping(&MyVar1::ambu_taken, kLoft, "ambu"),
  };
}

Steps toyCupboard(Player& p) {
  return {
      p.applying(&MyVar1::vil_hit, kGlasshouse, Object::ambu, "w1"),
      p.applying(&MyVar1::ambu_hit, kGlasshouse, Object::vil, "w1"),
      p.applying(&MyVar1::thread_hit, kGlasshouse, Object::thread, "w1"),
      p.tapping(&MyVar1::fruits_taken, kGlasshouse, "fruits"),
      p.applying(&MyVar1::knife_hit, {.page = Object::fruits}, Object::knife, "panel.w1"),
      p.doing(&MyVar1::puzzle, {"f6", 2},
              [&p] {
                // A slide is played by tapping the place it starts from, so its end is not used.
                // The slides are asked for once, before the first tap.
                for (const auto& [from, to] : p.slidesToGoal()) p.tap("mc.m" + std::to_string(from));
              }),
      p.tapping(&MyVar1::lock_taken, kNursery, "lock"),
  };
}

// The ladder goes 100 to the left before anything is done at the gate, and the lock must be in
// place before its bolt is drawn.
Steps orchardGate(Player& p) {
  return {
      p.doing(&MyVar1::laddermove, kBakehouse, [&p] { dragLadder(p, -kLadderAside); }),
      p.applying(&MyVar1::lock_hit, kOrchardGate, Object::lock, "mc.w1"),
      p.doing(&MyVar1::lockopen, kOrchardGate, [&p] { drawBolt(p, kFullBolt); }),
  };
}

}  // namespace

Steps steps(Player& p) {
  Steps all;
  // The order carries the dependencies: magnetRounds needs the magnet from bakersBox, and
  // studyDoor needs the discs from magnetRounds. A new group belongs after the ones whose things
  // it uses.
  for (const auto group : {yardGate, woodChest, frontDoor, bakersBox, magnetRounds, studyDoor, nurseryDoor,
                           mazeRun, bowAndArrow, toyCupboard, orchardGate}) {
    std::ranges::move(group(p), std::back_inserter(all));
  }
  return all;
}

}  // namespace fivedoors::game1
