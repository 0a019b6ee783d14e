// The eight pages of the examine panel.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

// What lies in an examined object. That leaves the bar when the last of it is taken; the page stays.
void addContents(Clip& page, Frame frame, int examined, const std::vector<ItemPickup::Item>& items) {
  // The items are copied, since the caller's list is gone by the time this runs. With the bag,
  // taking only the light leaves paper_taken2 unset and the bag stays; once both flags hold, it is
  // consumed. An empty list would pass the test at once, so give at least one item.
  const auto dropIfEmpty = [&game = page.nearest<RoomGame>(), examined, items] {
    if (std::ranges::all_of(items, [&](const auto& item) { return game.holds(item.taken); }))
      game.fixedConsume(examined);
  };
  page.add<ItemPickup>({.frame = frame, .items = items, .first = dropIfEmpty});
}

// One object that opens at a tap and holds one thing. `last` serves twice: the opening ends on
// that frame, and the content is picked up there.
struct Vessel {
  std::string_view page;
  int object;
  Flag opened;
  int last;
  int content;
  Flag taken;
};

const std::array<Vessel, 4> kVessels{{
    {"woodbottle-page", Object::woodBottle, &MyVar5::woodbot_clicked, 8, Object::woodContent,
     &MyVar5::woodbot_taken1},
    {"bottle-page", Object::bottle, &MyVar5::bottle_clicked, 41, Object::paper1, &MyVar5::paper_taken1},
    {"glassbottle-page", Object::glassBottle, &MyVar5::glassbot_clicked, 13, Object::glassContent,
     &MyVar5::glassbot_taken1},
    {"oil-page", Object::oil, &MyVar5::oil_clicked, 8, Object::oilContent, &MyVar5::oil_taken1},
}};

void castPaper(vorn5& game, std::string_view name, Flag unfolded, Flag seen) {
  // Captured by value, because the flags are parameters and the lambda may run after this function
  // has returned.
  game.clip.cast(name, [=](Clip& page) {
    page.add<TapReveal>({.opened = unfolded, .reveal = {.last = 2}});
    page.add<CluePeek>({.seen = seen});
  });
}

// Frame 1 is the closed bag, frame 2 the dials, frames 3 to 13 the opening. What the bag holds is
// in a clip of its own, "bag-content".
void bagPage(Clip& bag) {
  bag.add<Cover>({.target = "w2", .solved = &MyVar5::num_574_used, .after = "s1"});
  // The dials show 0 on their first frame, so this reads 574.
  bag.add<DialLock>({.frame = 2,
                     .targets = {6, 8, 5},
                     .needs = &MyVar5::num_574_seen,
                     .solved = &MyVar5::num_574_used,
                     .opening = Reveal::over(3, 13)});
  // The way back to the cover without solving the lock.
  bag.onFrame(2, [&bag] { bag["cc"].on(Event::click, "back", [&bag] { bag.gotoAndStop(1); }); });
}

}  // namespace

void castPages(vorn5& game) {
  game.clip.cast("bag-page", bagPage);
  game.clip.cast("bag-content", [](Clip& inside) {
    addContents(
        inside, 1, Object::bag,
        {{"sk", Object::light, &MyVar5::light_taken}, {"sk1", Object::paper2, &MyVar5::paper_taken2}});
  });

  for (const Vessel& vessel : kVessels) {
    // Capturing the vessel by reference is sound only because kVessels lives as long as the
    // program. A local table would leave the lambdas dangling.
    game.clip.cast(vessel.page, [&vessel](Clip& page) {
      page.add<TapReveal>({.opened = vessel.opened, .reveal = Reveal::over(2, vessel.last)});
      addContents(page, vessel.last, vessel.object, {{"sk", vessel.content, vessel.taken}});
    });
  }

  // process_seen is also what the hearth needs before it accepts the bucket, so the recipe has to
  // be read first.
  castPaper(game, "recipe-page", &MyVar5::paper_clicked, &MyVar5::process_seen);
  castPaper(game, "note-page", &MyVar5::paper_clicked1, &MyVar5::paper_seen);

  game.clip.cast("rope-page", [](Clip& rope) {
    rope.add<ItemSpot>(
        {.object = Object::knife, .used = &MyVar5::knife_hitted, .reveal = Reveal::over(2, 10)});
    // Both pieces are the same object, Object::thread, with a flag each. The rope therefore stays
    // in the bar until the second piece is taken too.
    addContents(
        rope, "s1", Object::rope,
        {{"pt", Object::thread, &MyVar5::thread_taken1}, {"pt1", Object::thread, &MyVar5::thread_taken2}});
  });
}

}  // namespace fivedoors::game5
