/*
 * Describes the second game and gives it a take in which a picture of the object flies to the
 * middle and on to the bar. The steps run as a chain, animateTake, zoomfun12, zoomfun1 and
 * funloop, each started by the tween or timer of the one before. They share the clips `called` and
 * `drops`, which are parked off to the left when their part is over.
 */
#include "frame/documents/vorn2.h"

namespace fivedoors::game2 {
namespace {

using enum Arrow;

// Both arrows of f5 lead to f4. The hotspot sizes follow the views' numbers in order: 5, 6, 5, 5,
// 5, 3.
const GamePlan kPlan{
    .pack = "game2",
    .views =
        {
            {"main", 5, {{right, "f1"}}},
            {"f1", 6, {{right, "f2"}, {left, "main"}}},
            {"f2", 5, {{right, "f3"}, {left, "f1"}}},
            {"f3", 5, {{right, "f4"}, {left, "f2"}}},
            {"f4", 5, {{right, "f5"}, {left, "f3"}}},
            {"f5", 3, {{right, "f4"}, {left, "f4"}}},
        },
    .viewLabel = &MyVar2::ZoomCount,
    .arrows = {.buttons = {{.arrow = right, .name = "Right_btn", .clearsSelection = true},
                           {left, "Left_btn"},
                           {down, "Down_btn"}},
               .sound = "Button"},
    .bar = {.total = 20,
            .names = {{.first = 1, .blank = "end"}},
            .toggles = true,
            .sound = "Button",
            .park = {.x = -500},
            .paging = {.vertical = true, .step = 380, .pages = 4, .time = 1300ms, .deselects = true}},
    .heldList = &MyVar2::array,
    .panel = {.pages = {{Object::toy, 2}, {Object::plate, 3}}, .deselectsIcon = true},
    .hotspots = {{&MyVar2::MArr1, 5},
                 {&MyVar2::MArr2, 6},
                 {&MyVar2::MArr3, 5},
                 {&MyVar2::MArr4, 5},
                 {&MyVar2::MArr5, 5},
                 {&MyVar2::MArr6, 3}},
    .manners = {.backSound = "Button", .dialSound = "click"},
};

constexpr Point kMiddle{390, 200};
constexpr Point kFirstSlot{40, 90};
constexpr double kParked = -500;
constexpr double kWaitingY = 74.2;  // Of the new icon, until the bar is laid out.

}  // namespace

vorn2::vorn2(Clip& document, MyVar2& holder, Launcher& launcher, Device& device)
    : RoomGame(document, kPlan, holder, launcher, device), my(holder) {}

void vorn2::pickUp(Clip& pickup, int object, Action gone) {
  // The position is read while the pickup is still in its place. `gone` runs at once and doesn't
  // wait for the flight.
  clip["called1"].moveTo(pickup.stagePosition());
  subtakeInv(object);
  pickup.hide();
  gone();
}

// The object's picture flies to the middle, where a splash comes up behind it, and from there to the bar.
void vorn2::animateTake(int object) {
  pannals.prev();
  pannals.icon(object).setY(kWaitingY);
  // The strip is back on its first page after 200 ms, well before the picture leaves the middle
  // for the first slot at about 700 ms.
  pannals.slideTo(0, 200ms);

  Clip& drops = clip["drops"];
  drops.moveTo(kMiddle);
  drops.setAlpha(0);
  drops.setScale(1.2);
  drops.tween({.alpha = 0.7, .time = 300ms});

  Clip& called = clip["called"];
  called.gotoAndStop(object);
  // The picture grows from nothing at the point of the tap.
  called.moveTo(clip.pointer());
  called.setScale(0);
  called.tween({.to = kMiddle, .scale = 1.5, .time = 300ms}, [=, this] { zoomfun12(object); });
}

void vorn2::zoomfun12(int object) {
  Clip& drops = clip["drops"];
  drops.tween({.scale = 1, .alpha = 1, .time = 300ms, .ease = Ease::bounceOut});
  // The wait is 100 ms longer than the bounce, so the splash stands still for a moment before the
  // picture leaves.
  drops.after(400ms, [=, this] { zoomfun1(object); });
}

void vorn2::zoomfun1(int object) {
  // Input stays off through the 400 ms flight and the 500 ms bounce of the icon, and the last
  // callback turns it on again.
  DisabledFunc();
  clip["drops"].setX(kParked);
  clip["called"].tween({.to = kFirstSlot, .scale = 0.4, .time = 400ms, .ease = Ease::sineIn}, [=, this] {
    // The picture is parked in the same step that funloop lays out the icons, so the real icon
    // takes over without a gap.
    clip["called"].setX(kParked);
    clip["called"].setScale(1);
    funloop();
    Clip& icon = pannals.icon(object);
    icon.setScale(0.8);
    icon.tween({.scale = 1, .time = 500ms, .ease = Ease::bounceOut}, [this] { EnabledFunc(); });
  });
}

void vorn2::funloop() { pannals.layOut(); }

void vorn2::PanelSpliceFun(int object) {
  // The park of this plan has no y, so the icon leaves sideways to x = -500 at its own height.
  pannals.remove(object, plan.bar.park);
  pannals.prev();
}

}  // namespace fivedoors::game2
