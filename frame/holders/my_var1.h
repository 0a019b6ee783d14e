#pragma once

#include "frame/state_holder.h"

namespace fivedoors::game1 {

struct Object {
  enum Id : int {
    sweet = 1,
    egg,
    scope,  ///< A telescope.
    knife,
    lock,
    round1,
    round2,
    round3,
    round4,
    yellow,
    wood,
    ambu,  ///< An arrow.
    key3,
    ani,  ///< An animal figure.
    key2,
    green,
    ash,  ///< The grey shape.
    pink,
    blue,
    red,
    pendrive,
    thread,
    doll,
    stick,
    buget,  ///< A bucket.
    wheel,
    bone,
    buget1,  ///< The bucket, filled.
    magnet,
    shavel,  ///< A shovel.
    fruits,
    vil,    ///< A bow.
    puchi,  ///< A bug.
    ladder,
    axe,
    bread,
    water,
  };
};

/// The facts of The Orchard Gate.
struct MyVar1 : StateHolder {
  explicit MyVar1(Device& device);

  SAVED(std::string, pframe);  ///< The label of the view shown.
  SAVED(bool, opens, false);   ///< A close-up has grown in and its close button has not closed it.

  // The units held of each stack.
  SAVED(int, IconCount, 0);   ///< Eggs.
  SAVED(int, IconCount1, 0);  ///< Yellow pieces.
  SAVED(int, IconCount2, 0);  ///< Animal figures.

  SAVED_FLAGS(takenFlags, buget_taken, egg1_taken, egg2_taken, egg3_taken, egg4_taken, key2_taken, key3_taken,
              buget1_taken, wheel_taken, stick_taken, puchi_taken, vil_taken, blue_taken, pink_taken,
              ash_taken, red_taken, shavel_taken, green_taken, ani1_taken, ani2_taken, ani3_taken, ani4_taken,
              magnet_taken, thread_taken, wood_taken, axe_taken, scope_taken, round1_taken, round3_taken,
              round4_taken, yellow1_taken, yellow2_taken, bread_taken, round2_taken, lock_taken,
              pendrive_taken, doll_taken, knife_taken, fruits_taken, sweet_taken, ambu_taken, ladder_taken,
              bone_taken, water_taken, magnet1_taken, magnet2_taken, magnet3_taken);
  SAVED_FLAGS(usedFlags, wheel_hit, scope_hit, stick_hit, puchi_hit, buget_hit, egg_hit, egg1_hit, egg2_hit,
              egg3_hit, egg4_hit, eggs_hit, sweet_hit, ani_hit, ani1_hit, ani2_hit, ani3_hit, ani4_hit,
              axe_hit, key1_hit, wood_hit, bone_hit, magnet1_hit, magnet2_hit, magnet3_hit, lock_hit,
              ladder_hit, round_hit, round1_hit, round2_hit, round3_hit, round4_hit, bread_hit, yellow_hit,
              yellow1_hit, yellow2_hit, pendrive_hit, key3_hit, doll_hit, shape1_hit, shape2_hit, shape3_hit,
              shape4_hit, shape5_hit, shape_hit, vil_hit, ambu_hit, thread_hit, shavel_hit, knife_hit,
              pendrive_hit1);
  // A slot that is done never opens again: `obj` are those of "main", `abj` to `hbj` those of "f1" to "f8".
  SAVED_FLAGS(doneFlags, obj1, obj2, obj3, obj4, obj5, obj6, obj7, abj1, abj2, abj3, abj4, abj5, bbj1, bbj2,
              bbj3, bbj4, bbj5, cbj1, cbj2, dbj1, dbj2, dbj3, dbj4, dbj5, ebj1, ebj2, ebj3, fbj1, fbj2, fbj3,
              fbj4, gbj1, gbj2, hbj1, hbj2);
  SAVED_FLAGS(puzzleFlags, rot1, rot2, pot, done1, mug, waterclick, balldone, num2310, num1952, open1,
              colordone, smile, lockopen, oven, ovenoff, puzzle, circle, countclick, colordone1, colorknow,
              apple, banana, orange, breadknow, smileknow, smknow, ileknow, laddermove, ladder1, ladder2, puz,
              puz1, puz2);
};

}  // namespace fivedoors::game1
