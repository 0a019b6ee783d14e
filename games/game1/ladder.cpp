#include "games/game1/ladder.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr double kGateX = 400;
constexpr double kLeftX = kGateX - 117;
constexpr double kRightX = kGateX + 102;
constexpr Duration kSlideTime = 200ms;

}  // namespace

Ladder::Ladder(Clip& view) : Kind(view), my_(view.nearest<vorn1>().my) {
  clip.onFrame(1, [this] {
    for (const char* part : {"ll", "ladder"}) {
      if (my_.ladder1) clip[part].setX(kLeftX);
      if (my_.ladder2) clip[part].setX(kRightX);
    }
    fffun();
  });
}

void Ladder::fffun() {
  const bool draggable = my_.lock_taken && !my_.laddermove;
  for (const char* part : {"ll", "ladder"}) clip[part].setVisible(my_.ladder_hit);
  clip["hint"].setVisible(draggable);
  if (draggable) clip["ll"].on(Event::press, "grab", [this] { grab(); });
}

void Ladder::grab() {
  clip.on(Event::release, "letGo", [this] { letGo(); });
  clip.on(Event::frame, "follow", [this] { follow(); });
  clip["ll"].startDrag();
}

void Ladder::follow() {
  Clip& grip = clip["ll"];
  if (grip.overlaps(clip["u1"])) return snap(my_.ladder1, kLeftX);
  if (grip.overlaps(clip["u2"])) return snap(my_.ladder2, kRightX);
  grip.moveTo(grip.home());
}

void Ladder::letGo() {
  clip.off(Event::release, "letGo");
  clip.off(Event::frame, "follow");
  clip["ll"].stopDrag();
  // The pointer may have moved it since the last frame.
  clip["ll"].moveTo(clip["ll"].home());
}

void Ladder::snap(bool& side, double x) {
  side = true;
  my_.laddermove = true;
  letGo();
  clip["hint"].hide();
  clip["ll"].off(Event::press);
  clip["ll"].setX(x);
  clip["ladder"].tween({.x = x, .time = kSlideTime});
  clip.nearest<ZoomChooser>().arm();
}

}  // namespace fivedoors::game1
