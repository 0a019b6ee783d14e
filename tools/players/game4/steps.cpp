/*
 * Builds the ordered walkthrough of game4 as a list of steps, each pairing a flag with a place and
 * an action. Building it touches nothing in the game: Player::solve walks the list later, skips
 * steps whose flag already holds and plays the others. The order therefore carries the logic,
 * since an object has to be held before a step can apply it or open its page. The actions keep a
 * reference to the player, so the list must not outlive it.
 */
#include "frame/documents/vorn4.h"
#include "tools/players/game4/moves.h"

namespace fivedoors::game4 {

Steps steps(Player& p) {
  using My = MyVar4;
  // The four wires differ only in flag and target; place and object are fixed here. Each wire has
  // its own flag, so a run that stopped after two cuts resumes at the third.
  const auto cutting = [&p](Flag cut, std::string_view wire) {
    return p.applying(cut, kMazePanel, Object::cutter, wire);
  };
  // Leaves view and slot at their defaults. That is enough because Player::go looks at the page
  // first and returns before it reads the other two.
  const auto page = [](int object) { return Where{.page = object}; };

  // Solutions that depend on the board are worked out inside the lambdas, when the step is played.
  // Calling slidesToGoal or turnsToGoal while the list is being built would throw, as the puzzle
  // is not showing yet. Some neighbours repeat the same tap under different flags, such as click6
  // and click7 on m3.cc: the first tap has to set click6 and the second click7, or play reports a
  // step without effect. In dialling, the numbers are the frames wanted for d1, d2 and so on.
  return {
      // To the spanner, which opens the way to the stage.
      p.tapping(&My::wheel_taken, kLobby, "wheel"),
      p.tapping(&My::icon3_taken, kLobby, "icon_3"),
      p.tapping(&My::click1, kLobby, "bucket.cc"),
      p.tapping(&My::nut_taken, kLobby, "nut"),
      p.applying(&My::wheel_hit, kLobby, Object::wheel, "winch.w1"),
      p.tapping(&My::key1_taken, kLobby, "key1"),
      p.tapping(&My::click3, kTokenBox, "m2.cc"),
      p.tapping(&My::icon1_taken, kTokenBox, "icon_1"),
      p.looking(&My::clueknow, kPlaybill),
      p.tapping(&My::icon2_taken, kWorkshop, "icon_2"),
      p.tapping(&My::knife1_taken, kWorkshop, "knife1"),
      p.applying(&My::circle1_hit, kTokenSockets, Object::token, "w1"),
      p.applying(&My::circle2_hit, kTokenSockets, Object::token, "w1"),
      p.applying(&My::circle_hit, kTokenSockets, Object::token, "w1"),
      p.tapping(&My::key2_taken, kWorkshop, "key2"),
      p.applying(&My::key1_hit, kLetterBox, Object::letterBoxKey, "w1"),
      p.tapping(&My::letter_taken, kLetterBox, "letter"),
      p.tapping(&My::letterclick, page(Object::letter), "w1"),
      p.tapping(&My::white_taken, page(Object::letter), "white"),
      p.tapping(&My::whiteclick, page(Object::whitePaper), "w1"),
      p.dialling(&My::num73, kFiveDialLock, {8, 4, 9, 7, 6}),
      p.tapping(&My::spanner_taken, kWorkshop, "spanner"),
      p.applying(&My::spanner_hit, kSpannerSpot, Object::spanner, "w1"),

      // To the screwdriver.
      p.tapping(&My::axe_taken, kStage, "axe"),
      p.tapping(&My::click4, kEasel, "m1.cc"),
      p.applying(&My::key3_hit, kStage, Object::firstKey, "door.w1"),
      p.tapping(&My::clickpot, kDressingRoom, "w1"),
      p.tapping(&My::batry1_taken, kDressingRoom, "batry_1"),
      p.doing(&My::puz2, kSlidingTiles, [&p] { slideTiles(p, p.slidesToGoal()); }),
      p.tapping(&My::batry2_taken, kDressingRoom, "batry_2"),
      p.tapping(&My::click6, kLantern, "m3.cc"),
      p.tapping(&My::click7, kLantern, "m3.cc"),
      p.applying(&My::batry1_hit, kLantern, Object::battery, "w1"),
      p.applying(&My::batry_hit, kLantern, Object::battery, "w1"),
      p.tapping(&My::click8, kLantern, "m3.cc"),
      p.dialling(&My::numdone, kNumberLock, {8, 4, 7, 10}),
      p.tapping(&My::lipstick_taken, kDressingRoom, "lipstick"),
      p.tapping(&My::lipclick, page(Object::lipstick), "w1"),
      p.tapping(&My::lipclick1, page(Object::lipstick), "w1"),
      p.tapping(&My::lip_taken, page(Object::lipstick), "lip"),
      p.applying(&My::lipstick_hit, kMask, Object::lip, "w1"),
      p.dialling(&My::shapedone, kShapeLock, {6, 7, 9, 5}),
      p.tapping(&My::magnet_taken, kStage, "magnet"),
      p.tapping(&My::duspin, kGrate, "w1"),
      p.applying(&My::magnet_hit, kGrate, Object::magnet, "w1"),
      p.tapping(&My::key3_taken, kGrate, "key3"),
      p.applying(&My::key2_hit, kPaperBox, Object::paperBoxKey, "w1"),
      p.tapping(&My::paper_taken, kPaperBox, "paper"),
      p.tapping(&My::clueclick, page(Object::cluePaper), "w1"),
      p.doing(&My::puz3, kTwoWheels, [&p] { turnWheels(p, turnsToGoal(p)); }),
      p.tapping(&My::screwdrive_taken, kDressingRoom, "screwdrive"),

      // To the axe, and out.
      p.applying(&My::screwdrive_hit, kScrewPanel, Object::screwdriver, "w1"),
      p.doing(&My::rot, kScrewPanel, [&p] { setPiecesUpright(p); }),
      p.tapping(&My::knife2_taken, kScrewPanel, "knife2"),
      p.applying(&My::knife_hit, page(Object::boxedObject), Object::knife, "w1"),
      p.applying(&My::nut_hit, page(Object::boxedObject), Object::nut, "w1"),
      p.tapping(&My::sis_taken, page(Object::boxedObject), "sis"),
      cutting(&My::cutter1_hit, "wire1.w1"),
      cutting(&My::cutter2_hit, "wire2.w1"),
      cutting(&My::cutter3_hit, "wire3.w1"),
      cutting(&My::cutter4_hit, "wire4.w1"),
      p.tapping(&My::click2, kMazePanel, "m3.cc"),
      p.doing(&My::puz1, kMazePanel, [&p] { steerBlocks(p, kWayThroughTheMaze); }),
      p.tapping(&My::crowbar_taken, kMazePanel, "crowbar"),
      p.applying(&My::crowbar_hit, kStage, Object::crowbar, "crate.w1"),
      p.tapping(&My::blade_taken, kStage, "blade"),
      p.applying(&My::blade_hit, page(Object::axeHandle), Object::blade, "w1"),
      p.tapping(&My::axe1_taken, page(Object::axeHandle), "axe1"),
      p.applying(&My::axeblade_hit, kExitDoor, Object::axe, "w1"),
  };
}

}  // namespace fivedoors::game4
