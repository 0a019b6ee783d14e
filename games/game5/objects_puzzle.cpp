// The cabinet at the crossing: fit its three charms, then count what they show in the marsh.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

// These are frames of the cabinet, not amounts: the sockets are on frame 2 and the counters on
// frame 3. That there are also three counters is chance.
constexpr int kSockets = 2;
constexpr int kCounters = 3;

// A counter shows 0 on its first frame.
constexpr int showing(int count) { return count + 1; }

// The clip runs from the cover on frame 1 to the sockets, then the counters, then the opening on
// frames 4 to 17, and ends at "s1" with the net. A solved cabinet goes from the cover to "s1".
void objectsPuzzle(Clip& cabinet) {
  cabinet.add<Cover>({.target = "w1", .solved = &MyVar5::objects_used, .after = "s1"});
  auto& charms = cabinet.add<SlotSet>({.frame = kSockets,
                                       .target = "w2",
                                       .sockets = {{"b1", Object::light, &MyVar5::light_hitted},
                                                   {"b2", Object::mushroom1, &MyVar5::mush1_hitted},
                                                   {"b3", Object::mushroom2, &MyVar5::mush2_hitted}},
                                       .fill = {.last = 2},
                                       .allFilled = &MyVar5::all_hitted,
                                       .reward = {.last = kCounters}});
  // The SlotSet is bound to frame 2, so the charms already fitted need this call to show on frame
  // 1 too. The capture refers to the SlotSet itself, not to the local name, and so holds after
  // this function returns.
  cabinet.onFrame(1, [&charms] { charms.showSockets(); });
  // The targets are frames: a count of 7 is frame 8, 5 is frame 6 and 3 is frame 4. The clues it
  // needs are gathered in several views, seen4 on the landing and seen5 in the woodshed.
  cabinet.add<DialLock>(
      {.frame = kCounters,
       .targets = {showing(7), showing(5), showing(3)},
       .needs = {&MyVar5::seen1, &MyVar5::seen2, &MyVar5::seen3, &MyVar5::seen4, &MyVar5::seen5},
       .solved = &MyVar5::objects_used,
       .opening = Reveal::over(4, 17)});
  cabinet.add<ItemPickup>({.frame = "s1", .items = {{"sk", Object::net, &MyVar5::net_taken}}});
}

}  // namespace

void castObjectsPuzzle(vorn5& game) {
  castSlot(game, "cabinet-slot", &MyVar5::objects_used, {{"sk", &MyVar5::net_taken}});
  game.clip.cast("objects-puzzle", objectsPuzzle);
}

}  // namespace fivedoors::game5
