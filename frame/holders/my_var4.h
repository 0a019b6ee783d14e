/*
 * Declares the object numbers and the saved state of one game. The fields enrol themselves as the
 * members are initialised, before the constructor's body runs. Their names double as keys, so
 * renaming a field also renames its key, and a store written under the old name then lacks it.
 */
#pragma once

#include "frame/state_holder.h"

namespace fivedoors::game4 {

struct Object {
  // Three numbers are written out and the others count on from the name before: `letter` is 4 and
  // `axe` is 16, while 2 and 17 have no name. A name inserted in the middle shifts those after it,
  // up to the next written number.
  enum Id : int {
    token = 1,
    lipstick = 3,
    letter,
    crowbar,
    knife,
    blade,
    paperBoxKey,
    magnet,
    screwdriver,
    axeHandle,
    battery,
    spanner,
    nut,
    letterBoxKey,
    axe,
    cluePaper = 18,
    whitePaper,
    boxedObject,
    cutter,
    wheel,
    firstKey,
    lip,
  };
};

/// The facts of The Last Curtain.
struct MyVar4 : StateHolder {
  explicit MyVar4(Device& device);

  // The units held of each stack.
  SAVED(int, IconCount, 0);   ///< Tokens.
  SAVED(int, IconCount1, 0);  ///< Batteries.

  SAVED_FLAGS(takenFlags, letter_taken, wheel_taken, key1_taken, key2_taken, nut_taken, icon1_taken,
              crowbar_taken, spanner_taken, knife1_taken, icon2_taken, icon3_taken, paper_taken, knife2_taken,
              magnet_taken, axe_taken, blade_taken, key3_taken, lipstick_taken, batry1_taken, batry2_taken,
              screwdrive_taken, white_taken, sis_taken, lip_taken, axe1_taken);
  SAVED_FLAGS(usedFlags, key1_hit, key2_hit, wheel_hit, cutter1_hit, cutter2_hit, cutter3_hit, cutter4_hit,
              cutter_hit, axeblade_hit, circle_hit, circle1_hit, circle2_hit, circle3_hit, screwdrive_hit,
              spanner_hit, batry_hit, batry1_hit, batry2_hit, crowbar_hit, magnet_hit, lipstick_hit, key3_hit,
              nut_hit, knife_hit, blade_hit);
  SAVED_FLAGS(puzzleFlags, clueknow, puz1, puz2, puz3, num73, shapedone, clickpot, numdone, rot, whiteclick,
              letterclick, lipclick, lipclick1, clueclick, duspin, click1, click2, click3, click4, click6,
              click7, click8, clue_opened);
};

}  // namespace fivedoors::game4
