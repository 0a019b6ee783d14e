#include "games/game1/crank.h"

#include <cmath>
#include <numbers>

#include "frame/kinds/zoom_chooser.h"

namespace fivedoors::game1 {
namespace {

constexpr double kStepAngle = 5;
constexpr int kFullyWound = 700;
constexpr Duration kGateDelay = 300ms;

}  // namespace

Crank::Crank(Clip& owner) : Kind(owner), my_(owner.nearest<vorn1>().my) {
  clip.onFrame(kFitted, [this] { rotFun(); });
}

void Crank::rotFun() {
  clip["m1"].on(Event::press, "downFun", [this] { downFun(); });
}

void Crank::downFun() {
  clip["ball"].moveTo(clip.pointer());
  clip.on(Event::move, "moveFun", [this] { moveFun(); });
  clip.on(Event::release, "upFun", [this] { upFun(); });
}

// The ball marks the press, and its rotation keeps the pointer's last angle about it.
void Crank::moveFun() {
  Clip& ball = clip["ball"];
  Clip& wheel = clip["m1"];
  Clip& gauge = clip["mm"];

  const Point offset = clip.pointer() - ball.position();
  const double deg = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
  const bool back = deg < ball.rotation();
  ball.setRotation(deg);
  wheel.setRotation(wheel.rotation() + (back ? -kStepAngle : kStepAngle));
  back ? gauge.prevFrame() : gauge.nextFrame();
  if (gauge.frame() == kFullyWound) complete();
}

void Crank::upFun() {
  clip.off(Event::move, "moveFun");
  clip.off(Event::release, "upFun");
}

void Crank::complete() {
  clip["m1"].off(Event::press);
  upFun();
  my_.rot1 = true;
  my_.obj2 = true;

  // The view owns the timer, so the gate opens even if the close-up is closed meanwhile.
  auto& view = clip.nearest<ZoomChooser>();
  view.clip.after(kGateDelay, [&view] {
    view.clip["gate"].gotoAndPlay(2);
    view.endFun();
  });
}

}  // namespace fivedoors::game1
