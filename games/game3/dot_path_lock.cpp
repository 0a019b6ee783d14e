/*
 * Plays the drag that joins the dots, draws the lines and opens the lock. startDrag() sets the
 * colour and the line's start, followPointer() then tests the probe clip against the dots on each
 * frame, and join() records a hit and draws its line. DotPaths holds the order of the hits, while
 * DotPathLock holds the drag and the layers.
 */
#include "games/game3/dot_path_lock.h"

#include <algorithm>

#include "games/game3/hotspots.h"

namespace fivedoors::game3 {
namespace {

constexpr std::string_view kDrag = "drag";
constexpr std::array<Colour, 2> kInks{0xFF0000, 0x00FF00};
constexpr double kLineWidth = 6;
constexpr Glow kFirstLineGlow{.colour = 0x0FFFFF};
constexpr Glow kJoinedGlow{.blur = 7};

Reveal opening(const Clip& lock) {
  Reveal reveal = restOf(lock, 3);
  reveal.delay = 900ms;
  reveal.lockedMeanwhile = true;
  return reveal;
}

}  // namespace

bool DotPaths::joined(int dot) const { return std::ranges::count(hits_[groupOf(dot)], dot) > 0; }

// Both colours must match in full, in length as well as order. Red ends 8, 5, 6, 7, so joining 5
// before 8 fails.
bool DotPaths::solved() const { return std::ranges::equal(hits_, kOrders, std::ranges::equal); }

DotPathLock::DotPathLock(Clip& owner) : Task(owner, 2, &MyVar3::puzzlesolved6, opening(owner), {}) {
  clip.onFrame(3, [this] {
    // The lines are on layers of their own, so they are taken off by hand when the opening reaches
    // frame 3.
    for (const ClipRef& layer : std::exchange(layers_, {})) layer->remove();
  });
}

void DotPathLock::arm() {
  layers_.emplace_back(clip.addLayer())->setGlow(kFirstLineGlow);
  for (int dot = 1; dot <= DotPaths::kDots; ++dot) {
    listen(clip.child("d", dot), Event::press, [=, this] { startDrag(dot); });
  }
}

// The pressed dot is not joined here. followPointer() finds it under the probe if it is still
// free; if it was joined before, the new line simply starts from it.
void DotPathLock::startDrag(int dot) {
  group_ = DotPaths::groupOf(dot);
  lineStart_ = clip.child("d", dot).position();
  clip["dragclip"].moveTo(clip.pointer());
  clip.on(Event::frame, kDrag, [this] { followPointer(); });
  // The finger may be lifted anywhere, over the bar too.
  game.clip.off(Event::release, kDrag);
  // This listener sits on the game's clip and may outlast the lock, hence the reference that is
  // tested first.
  game.clip.on(Event::release, kDrag, [lock = ClipRef(clip)] {
    if (lock) lock->as<DotPathLock>()->endDrag();
  });
}

void DotPathLock::followPointer() {
  Clip& probe = clip["dragclip"];
  probe.moveTo(clip.pointer());
  for (int dot = 1; dot <= DotPaths::kDots; ++dot) {
    if (DotPaths::groupOf(dot) == group_ && !paths_.joined(dot) && probe.overlaps(clip.child("d", dot))) {
      return join(dot);
    }
  }
}

void DotPathLock::endDrag() {
  clip.off(Event::frame, kDrag);
  game.clip.off(Event::release, kDrag);
  Clip& probe = clip["dragclip"];
  probe.moveTo(probe.home());
}

void DotPathLock::join(int dot) {
  Clip& stud = clip.child("d", dot);
  paths_.join(dot);
  stud.setGlow(kJoinedGlow);
  // The braces evaluate from left to right: the old start is read, and this dot becomes the start
  // of the next line.
  layers_.back()->drawLine(
      {std::exchange(lineStart_, stud.position()), stud.position(), kLineWidth, kInks[group_]});
  layers_.emplace_back(clip.addLayer());
  // The right paths alone are not enough: seen_1 must be held when the last dot is joined.
  if (!paths_.solved() || !game.holds(&MyVar3::seen_1)) return;

  endDrag();
  clip.nearest<vorn3>().PanelSpliceFun(Object::map);
  succeed();
}

}  // namespace fivedoors::game3
