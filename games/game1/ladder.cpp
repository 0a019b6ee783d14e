#include "games/game1/ladder.h"

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr double kGateX = 400;
constexpr double kLeftX = kGateX - 117;
constexpr double kRightX = kGateX + 102;
constexpr Duration kSettleTime = 200ms;

}  // namespace

Ladder::Ladder(Clip& view) : Kind(view), my_(view.nearest<vorn1>().my) {
  clip.onFrame(1, [this] {
    if (my_.ladder1) clip["ll"].setX(kLeftX);
    if (my_.ladder2) clip["ll"].setX(kRightX);
    fffun();
  });
}

void Ladder::fffun() {
  const bool draggable = my_.lock_taken && !my_.laddermove;
  clip["ll"].setVisible(my_.ladder_hit);
  clip["hint"].setVisible(draggable);
  if (draggable) clip["ll"].on(Event::press, "grab", [this] { grab(); });
}

void Ladder::grab() {
  clip.on(Event::release, "letGo", [this] { letGo(); });
  clip.on(Event::frame, "follow", [this] { follow(); });
  clip["ll"].startDrag();
}

void Ladder::follow() {
  Clip& ladder = clip["ll"];
  if (ladder.overlaps(clip["u1"])) return snap(my_.ladder1, kLeftX);
  if (ladder.overlaps(clip["u2"])) return snap(my_.ladder2, kRightX);
  ladder.moveTo(ladder.home());
}

void Ladder::letGo() {
  clip.off(Event::release, "letGo");
  clip.off(Event::frame, "follow");
  clip["ll"].stopDrag();
  // The pointer may have moved it since the last frame.
  if (!my_.laddermove) clip["ll"].moveTo(clip["ll"].home());
}

void Ladder::snap(bool& side, double x) {
  side = true;
  my_.laddermove = true;
  letGo();
  clip["hint"].hide();

  Clip& ladder = clip["ll"];
  ladder.off(Event::press);
  ladder.setX(x);
  // The drag has left it at the pointer's height, so it comes down onto its feet.
  ladder.tween({.to = Point{x, ladder.home().y}, .time = kSettleTime});
  clip.nearest<ZoomChooser>().arm();
}

}  // namespace fivedoors::game1
