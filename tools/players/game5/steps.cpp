/*
 * Builds the walkthrough of game5 from seven chapters, each returning a list of steps that steps()
 * joins into one. The chapters only describe what to do; Player::solve plays the result later and
 * passes over steps whose flag already holds. Their order matters across chapter borders too,
 * because a step that applies an object throws if the object is not held by then. Steps that need
 * more than one action use doing with a lambda, and helpers such as passBy and sortBoard look at
 * the game at that moment. The lambdas refer to the player, which must outlive the steps.
 */
#include "frame/documents/vorn5.h"
#include "tools/players/player.h"

namespace fivedoors::game5 {
namespace {

using My = MyVar5;

// The number after the view is the slot that Player::go opens from that view; without one the slot
// is 0, which means the view itself. So kLanding is reached by arrows alone, while kRuin needs one
// more tap on slot 1.
constexpr Where kLanding{"main"};
constexpr Where kRuin{"main", 1};
constexpr Where kSnapper{"main", 2};
constexpr Where kMooring{"main", 3};
constexpr Where kSnag{"main", 4};
constexpr Where kHeron{"main", 5};
constexpr Where kGarden{"f1"};
constexpr Where kTablet{"f1", 1};
constexpr Where kWell{"f1", 2};
constexpr Where kStump{"f1", 3};
constexpr Where kToad{"f1", 4};
constexpr Where kSignboard{"f1", 5};
constexpr Where kCrossing{"f2"};
constexpr Where kShrine{"f2", 1};
constexpr Where kLily{"f2", 2};
constexpr Where kHive{"f2", 3};
constexpr Where kCabinet{"f2", 4};
constexpr Where kTrunk{"f2", 5};
constexpr Where kLog{"f2", 6};
constexpr Where kHut{"f3"};
constexpr Where kPool{"f3", 1};
constexpr Where kWoodshed{"f3", 2};
constexpr Where kHearth{"f3", 3};
constexpr Where kShelf{"f3", 4};
constexpr Where kCrate{"f3", 5};
constexpr Where kSnake{"f3", 6};
constexpr Where kCliff{"f4"};
constexpr Where kAltar{"f4", 1};
constexpr Where kExit{"f4", 2};
constexpr Where kWindlass{"f4", 3};
constexpr Where kMural{"f4", 4};

// For places that are an object's page in the panel. The view stays empty, which does no harm
// because Player::go handles a page before it reads view or slot.
constexpr Where page(int object) { return {.page = object}; }

// Taps whichever of these stand between the player and the next thing to do.
void passBy(Player& p, std::initializer_list<std::string_view> names) {
  // Each name is looked up only when its turn comes, after the previous tap has settled, so
  // something uncovered by the first tap is found by the second look. A name that no tap reaches
  // is skipped, where a plain tap would throw.
  for (const std::string_view name : names) {
    if (p.pointOf(name)) p.tap(name);
  }
}

// Needs the puzzle to be showing already, since behaviour throws otherwise. The whole solution is
// worked out once, before the first tap, and then carried out slide by slide.
void sortBoard(Player& p) {
  const SlidePuzzle& board = p.behaviour<SlidePuzzle>();
  for (const auto& [from, to] : p.slidesToGoal()) {
    // One slide is two taps, first on the cell to move from and then on the cell to move to. The
    // full path is used because a short name such as m3 can also belong to a close-up.
    for (const int cell : {from, to}) p.tap(board.clip.child("m", cell).path());
  }
}

// The step for flower_used starts at the landing although its dials are in the garden, so that
// entering the garden is part of the step.
Steps throughTheGate(Player& p) {
  return {
      p.tapping(&My::tool_taken, kLanding, "sk"),
      p.tapping(&My::animals_seen, kSnag, "shutters.w1"),
      p.applying(&My::tool_hitted, kSnag, Object::tool, "branch.w1"),
      p.tapping(&My::stick_taken, kSnag, "sk"),
      p.applying(&My::stick_hitted, kSnapper, Object::stick, "w1"),
      p.tapping(&My::rope_taken, kMooring, "sk"),
      p.looking(&My::flower_seen, kTablet),
      // Only coming back to the garden sets its tiles back.
      p.doing(&My::flower_used, kLanding,
              [&p] {
                p.go(kGarden);
                // Nine targets for d1 to d9, in that order. A dial standing on frame 1 gets 4 taps
                // for target 5, 1 tap for target 2 and none for target 1.
                p.setDials({5, 5, 1, 1, 5, 1, 2, 2, 5});
              }),
      p.looking(&My::seen3, kStump),
      p.tapping(&My::oil_taken, kStump, "sk"),
  };
}

// Two steps apply objects to the same hearth and rope page from which the next steps take
// something, so each taking step has to stay behind its applying step.
Steps roundTheHut(Player& p) {
  return {
      p.looking(&My::seen2, kLog),
      p.tapping(&My::bag_taken, kHut, "dor.sk"),
      p.tapping(&My::jug_taken, kHut, "jug.sk"),
      p.tapping(&My::knife_taken, kHut, "knife.sk"),
      p.tapping(&My::stick_taken1, kWoodshed, "sk"),
      p.tapping(&My::bucket_taken, kShelf, "sk"),
      p.tapping(&My::cloth_taken, kShelf, "sk1"),
      p.tapping(&My::chisel_taken, kShelf, "sk2"),
      p.applying(&My::stick_hitted1, kHearth, Object::stick1, "w1"),
      p.tapping(&My::firestick_taken, kHearth, "sk"),
      p.applying(&My::knife_hitted, page(Object::rope), Object::knife, "w1"),
      p.tapping(&My::thread_taken1, page(Object::rope), "pt"),
      p.tapping(&My::thread_taken2, page(Object::rope), "pt1"),
      p.applying(&My::jug_hitted, kCrossing, Object::jug, "w1"),
      p.tapping(&My::water_taken, kCrossing, "sk"),
      p.applying(&My::water_hitted, kLily, Object::water, "w1"),
      p.tapping(&My::fly_taken, kLily, "sk1"),
      p.applying(&My::firestick_hitted, kHive, Object::fireStick, "w1"),
  };
}

// The bag's dials lie under w2, which dialling taps first. The pages of the bag, the second paper
// and the oil open by way of the bar, so these objects must be held when their steps come up.
Steps backToTheLanding(Player& p) {
  return {
      p.applying(&My::fly_hitted, kToad, Object::fly, "w1"),
      p.tapping(&My::mush2_taken, kToad, "sk"),
      p.tapping(&My::frog_taken1, kToad, "sk1"),
      p.tapping(&My::frog_taken2, kToad, "sk2"),
      p.tapping(&My::frog_taken3, kToad, "sk3"),
      p.tapping(&My::frog_taken4, kToad, "sk4"),
      p.applying(&My::cloth_hitted, kSignboard, Object::cloth, "w1"),
      p.looking(&My::num_574_seen, kSignboard),
      p.dialling(&My::num_574_used, page(Object::bag), {6, 8, 5}, "w2"),
      p.tapping(&My::light_taken, page(Object::bag), "sk"),
      p.tapping(&My::paper_taken2, page(Object::bag), "sk1"),
      p.tapping(&My::paper_seen, page(Object::paper2), "w1"),
      p.tapping(&My::oil_clicked, page(Object::oil), "w1"),
      p.tapping(&My::oil_taken1, page(Object::oil), "sk"),
      p.applying(&My::chisel_hitted, kRuin, Object::chisel, "w1"),
      p.tapping(&My::key_taken1, kRuin, "sk"),
      p.tapping(&My::axe_taken, kRuin, "sk1"),
  };
}

Steps belowTheCliff(Player& p) {
  return {
      p.applying(&My::axe_hitted, kTrunk, Object::axe, "w1"),
      p.tapping(&My::crowbar_taken, kMural, "sk"),
      p.tapping(&My::pinkstone_taken2, kMural, "pt"),
      p.applying(&My::oil_hitted1, kCliff, Object::oilContent, "w1"),
      p.tapping(&My::flower_taken, kCliff, "sk"),
      p.doing(&My::animals_used, kAltar,
              [&p] {
                // sortBoard looks for a showing SlidePuzzle and throws without one, so w1 has to
                // be tapped before it.
                p.tap("w1");
                sortBoard(p);
              }),
      p.tapping(&My::greenstone_taken1, kAltar, "pt"),
      p.tapping(&My::greenstone_taken2, kAltar, "pt1"),
      p.tapping(&My::woodbot_taken, kAltar, "sk"),
      p.tapping(&My::woodbot_clicked, page(Object::woodBottle), "w1"),
      p.tapping(&My::woodbot_taken1, page(Object::woodBottle), "sk"),
      p.applying(&My::woodbot_hitted1, kWindlass, Object::woodContent, "w1"),
      p.doing(&My::key_hitted, kWindlass,
              [&p] {
                // Two actions under one flag: only key_hitted is checked, after both. If the step
                // is played again, it starts over with the tap on cc.
                p.tap("cc");
                p.apply(Object::key, "w2");
              }),
      p.tapping(&My::mush1_taken, kWindlass, "sk1"),
      p.tapping(&My::glassbot_taken, kWindlass, "sk"),
      p.tapping(&My::glassbot_clicked, page(Object::glassBottle), "w1"),
      p.tapping(&My::glassbot_taken1, page(Object::glassBottle), "sk"),
  };
}

Steps atTheCrossing(Player& p) {
  // Makes one step for each object to be fitted in the cabinet. The inner lambda copies object
  // because it runs long after charm has returned; p can stay a reference, as the player lives on.
  const auto charm = [&p](Flag fitted, int object) {
    return p.doing(fitted, kCabinet, [&p, object] {
      // The cover is tapped only if it is there. Leaving and returning between steps may or may
      // not bring it back, and a plain tap on a missing w1 would throw.
      passBy(p, {"w1"});
      p.apply(object, "w2");
    });
  };
  return {
      p.applying(&My::glassbot_hitted1, kHive, Object::glassContent, "w2"),
      p.tapping(&My::honey_came, kHive, "w2"),
      p.tapping(&My::honey_taken, kHive, "sk"),
      p.applying(&My::frog_hitted1, kShrine, Object::frog1, "w1"),
      p.applying(&My::frog_hitted2, kShrine, Object::frog2, "w1"),
      p.applying(&My::frog_hitted3, kShrine, Object::frog3, "w1"),
      p.applying(&My::frog_hitted4, kShrine, Object::frog4, "w1"),
      p.doing(&My::frog_solved, kShrine, [&p] { sortBoard(p); }),
      p.dialling(&My::frog_used, kShrine, {2, 3, 2, 2}),
      p.tapping(&My::bug_taken, kShrine, "sk"),
      charm(&My::light_hitted, Object::light),
      charm(&My::mush1_hitted, Object::mushroom1),
      charm(&My::mush2_hitted, Object::mushroom2),
      p.doing(&My::objects_used, kCabinet,
              [&p] {
                passBy(p, {"w1"});
                p.setDials({8, 6, 4});
              }),
      p.tapping(&My::net_taken, kCabinet, "sk"),
  };
}

// Four objects go to the hearth on four different targets, w2, w3, w4 and ws, before sk1 is tapped
// there. What that yields is applied at the snake, and what the snake yields at the heron.
Steps makingSmoke(Player& p) {
  return {
      p.applying(&My::net_hitted, kPool, Object::net, "w1"),
      p.tapping(&My::redstone_taken2, kPool, "pt"),
      p.applying(&My::crowbar_hitted, kCrate, Object::crowbar, "w1"),
      p.tapping(&My::wheelbucket_taken, kCrate, "sk"),
      p.applying(&My::wheelbucket_hitted, kWell, Object::wheelBucket, "w1"),
      p.tapping(&My::bottle_taken, kWell, "sk"),
      p.tapping(&My::well_clicked, kWell, "w1"),
      p.tapping(&My::waterbuc, kWell, "sk1"),
      p.tapping(&My::bottle_clicked, page(Object::bottle), "w1"),
      p.tapping(&My::paper_taken1, page(Object::bottle), "sk"),
      p.tapping(&My::process_seen, page(Object::paper1), "w1"),
      p.applying(&My::bucket_hitted, kHearth, Object::bucket, "w2"),
      p.applying(&My::flower_hitted, kHearth, Object::flower, "w3"),
      p.applying(&My::water_hitted1, kHearth, Object::waterBucket, "w4"),
      p.applying(&My::jug_hitted1, kHearth, Object::returnedJug, "ws"),
      p.tapping(&My::smoke_taken, kHearth, "sk1"),
      p.applying(&My::smoke_hitted, kSnake, Object::smoke, "w1"),
      p.tapping(&My::redstone_taken1, kSnake, "pt"),
      p.tapping(&My::egg_taken, kSnake, "sk"),
      p.applying(&My::egg_hitted, kHeron, Object::egg, "w1"),
      p.tapping(&My::pinkstone_taken1, kHeron, "pt"),
  };
}

Steps leaving(Player& p) {
  // Like charm, but with the target as a parameter. Target is a view of text, not a copy, so
  // callers must pass something lasting, as the literals below are.
  const auto atTheLock = [&p](Flag used, int object, std::string_view target) {
    return p.doing(used, kExit, [&p, object, target] {
      passBy(p, {"c2", "gg"});
      p.apply(object, target);
    });
  };
  // Red, pink and green stones are each applied twice to w2, under a flag ending in 1 and then one
  // ending in 2. The first application has to set the first flag, or play throws.
  return {
      p.applying(&My::honey_hitted, kExit, Object::honey, "w1"),
      p.doing(&My::thread_hitted1, kExit,
              [&p] {
                // c1 comes before the thread is applied to ww, and ff after it; the flag is looked
                // at only once all three are done.
                p.tap("c1");
                p.apply(Object::thread, "ww");
                p.tap("ff");
              }),
      atTheLock(&My::bug_hitted, Object::bug, "w1"),
      atTheLock(&My::red_hitted1, Object::redStone, "w2"),
      atTheLock(&My::red_hitted2, Object::redStone, "w2"),
      atTheLock(&My::pink_hitted1, Object::pinkStone, "w2"),
      atTheLock(&My::pink_hitted2, Object::pinkStone, "w2"),
      atTheLock(&My::green_hitted1, Object::greenStone, "w2"),
      atTheLock(&My::green_hitted2, Object::greenStone, "w2"),
  };
}

}  // namespace

Steps steps(Player& p) {
  Steps all;
  for (const auto chapter :
       {throughTheGate, roundTheHut, backToTheLanding, belowTheCliff, atTheCrossing, makingSmoke, leaving}) {
    // Each chapter's list is a temporary, so its steps are moved into the joined list instead of
    // copied, names and actions included.
    std::ranges::move(chapter(p), std::back_inserter(all));
  }
  return all;
}

}  // namespace fivedoors::game5
