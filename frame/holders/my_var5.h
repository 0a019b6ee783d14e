/*
 * Gives one game its object numbers and its saved facts. Counters and flags are plain members, so
 * other code can read and name them directly. The macros tie each to a key and an address during
 * construction, and `Fields` works through those afterwards to reset, save, check and load them.
 */
#pragma once

#include "frame/state_holder.h"

namespace fivedoors::game5 {

struct Object {
  // The numbers run from 1 to 45 (`returnedJug`) without a gap. A name put in the middle would
  // change every number after it.
  enum Id : int {
    tool = 1,
    stick,
    woodBottle,
    greenStone,
    crowbar,
    light,
    mushroom1,
    mushroom2,
    net,
    jug,
    knife,
    water,
    rope,
    bucket,
    cloth,
    chisel,
    wheelBucket,
    egg,
    redStone,
    smoke,
    stick1,
    bottle,
    paper1,
    fireStick,
    fly,
    waterBucket,
    frog1,
    frog2,
    frog3,
    frog4,
    key,
    axe,
    paper2,
    bag,
    thread,
    woodContent,
    glassBottle,
    glassContent,
    honey,
    oil,
    oilContent,
    flower,
    pinkStone,
    bug,
    returnedJug,
  };
};

/// The facts of The Moonlit Marsh.
struct MyVar5 : StateHolder {
  explicit MyVar5(Device& device);

  // No start value is given, so the macro's `Type{}` makes this an empty string at first.
  SAVED(std::string, pframe);  ///< The label of the view shown.

  // The units held of each stack.
  SAVED(int, IconCount, 0);   ///< Green stones.
  SAVED(int, IconCount1, 0);  ///< Red stones.
  SAVED(int, IconCount2, 0);  ///< Threads.
  SAVED(int, IconCount3, 0);  ///< Pink stones.

  // The macro uses this list three times: to declare the bools, as text for their keys, and as
  // arguments that refer to them. Keys and flags therefore match by position, and a new flag needs
  // only its name added here.
  SAVED_FLAGS(takenFlags, tool_taken, greenstone_taken1, greenstone_taken2, woodbot_taken, stick_taken,
              crowbar_taken, wheelbucket_taken, mush1_taken, mush2_taken, net_taken, jug_taken, water_taken,
              knife_taken, rope_taken, bucket_taken, cloth_taken, light_taken, paper_taken2, chisel_taken,
              key_taken1, axe_taken, egg_taken, redstone_taken1, bottle_taken, paper_taken1, redstone_taken2,
              stick_taken1, firestick_taken, fly_taken, frog_taken1, frog_taken2, frog_taken3, frog_taken4,
              bag_taken, thread_taken1, thread_taken2, woodbot_taken1, glassbot_taken, glassbot_taken1,
              honey_taken, oil_taken, oil_taken1, flower_taken, pinkstone_taken1, bug_taken, pinkstone_taken2,
              smoke_taken);
  // The group member comes after its bools, and its initialiser is what enrols them.
  SAVED_FLAGS(usedFlags, tool_hitted, stick_hitted, crowbar_hitted, wheelbucket_hitted, light_hitted,
              mush1_hitted, mush2_hitted, all_hitted, jug_hitted, cloth_hitted, chisel_hitted, axe_hitted,
              egg_hitted, smoke_hitted, net_hitted, stick_hitted1, firestick_hitted, water_hitted, fly_hitted,
              knife_hitted, woodbot_hitted1, key_hitted, glassbot_hitted1, oil_hitted1, bucket_hitted,
              flower_hitted, frog_hitted1, frog_hitted2, frog_hitted3, frog_hitted4, all_frog_hitted,
              honey_hitted, thread_hitted1, bug_hitted, red_hitted1, red_hitted2, pink_hitted1, pink_hitted2,
              green_hitted1, green_hitted2, all_stones_hitted, water_hitted1, jug_hitted1);
  SAVED_FLAGS(puzzleFlags, animals_seen, animals_used, objects_used, seen1, seen2, seen3, seen4, seen5,
              num_574_seen, num_574_used, bottle_clicked, paper_clicked, process_seen, paper_clicked1,
              paper_seen, well_clicked, flower_seen, flower_used, waterbuc, woodbot_clicked, glassbot_clicked,
              honey_came, oil_clicked, frog_solved, frog_seen, frog_used);
};

}  // namespace fivedoors::game5
