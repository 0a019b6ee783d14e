#include "games/game1/ladder.h"

#include <algorithm>

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr double kGateX = 400;
constexpr double kLeftX = kGateX - 117;
constexpr double kRightX = kGateX + 102;
constexpr Duration kSlideTime = 200ms;
/// From the ladder's foot to its top, as the art draws it.
constexpr double kHeight = 264;
/// The up arrow never rises under the bar.
constexpr double kHighestArrow = 132;

}  // namespace

Ladder::Ladder(Clip& view) : Kind(view), my_(view.nearest<vorn1>().my) {
  clip.onFrame(1, [this] {
    for (const char* part : {"ll", "ladder"}) {
      if (my_.ladder1) clip[part].setX(kLeftX);
      if (my_.ladder2) clip[part].setX(kRightX);
    }
    const Clip& ladder = clip["ladder"];
    placeArrow(ladder.x(), ladder.y() - kHeight);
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
  Clip& ladder = clip["ladder"];
  held_ = ladder.position() - clip.pointer();
  // Takes over from the slide back after a drag that fell short.
  ladder.tween({.x = ladder.x(), .y = ladder.y()});
  clip.on(Event::release, "letGo", [this] { letGo(); });
  clip.on(Event::frame, "follow", [this] { follow(); });
  clip["ll"].startDrag();
}

void Ladder::follow() {
  Clip& grip = clip["ll"];
  Clip& ladder = clip["ladder"];
  ladder.moveTo(clip.pointer() + held_);
  placeArrow(ladder.x(), ladder.y() - kHeight);
  if (grip.overlaps(clip["u1"])) return snap(my_.ladder1, kLeftX);
  if (grip.overlaps(clip["u2"])) return snap(my_.ladder2, kRightX);
  grip.moveTo(grip.home());
}

void Ladder::letGo() {
  stopDragging();
  // The pointer may have moved it since the last frame.
  Clip& grip = clip["ll"];
  grip.moveTo(grip.home());
  const Point home = clip["ladder"].home();
  clip["ladder"].tween({.x = home.x, .y = home.y, .time = kSlideTime});
  placeArrow(home.x, home.y - kHeight);
}

void Ladder::snap(bool& side, double x) {
  side = true;
  my_.laddermove = true;
  // The grip stays at the height where the drag left it, and so does the ladder.
  stopDragging();
  clip["hint"].hide();
  clip["ll"].off(Event::press);
  clip["ll"].setX(x);
  Clip& ladder = clip["ladder"];
  ladder.tween({.x = x, .time = kSlideTime});
  placeArrow(x, ladder.y() - kHeight);
  clip.nearest<ZoomChooser>().arm();
}

void Ladder::stopDragging() {
  clip.off(Event::release, "letGo");
  clip.off(Event::frame, "follow");
  clip["ll"].stopDrag();
}

void Ladder::placeArrow(double x, double top) {
  game.clip["Up_btn"].moveTo({x, std::max(kHighestArrow, top - 4)});
}

}  // namespace fivedoors::game1
