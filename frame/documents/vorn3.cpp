/*
 * Describes the third game, where sparkles mark a take and one kind of object, the bees, is held
 * as a counted stack. Both kinds of take place their sparkles with the clip `called1`, which
 * pickUp puts over the pickup beforehand, and wait for sparkleFor to finish. A take that spins
 * goes on to the icon's spin, the other to a short animation over the icon. ctextFun brings the
 * bar in line with the count after takes and after spending.
 */
#include "frame/documents/vorn3.h"

#include "stage/stage.h"

namespace fivedoors::game3 {
namespace {

using enum Arrow;

// The hotspot sizes follow the views' numbers with f1 left out, whose number is 0: 4, 6, 8, 6, 7.
const GamePlan kPlan{
    .pack = "game3",
    .views =
        {
            {"main", 4, {{right, "f1"}}},
            {"f1", 0, {{right, "f2"}, {left, "main"}}},
            {"f2", 6, {{right, "f3"}, {left, "f1"}}},
            {"f3", 8, {{right, "f4"}, {left, "f2"}}},
            {"f4", 6, {{right, "f5"}, {left, "f3"}}},
            {"f5", 7, {{right, "f4"}, {left, "f4"}}},
        },
    .arrows = {.buttons = {{.arrow = right, .name = "Right_btn", .clearsSelection = true},
                           {.arrow = left, .name = "Left_btn", .clearsSelection = true},
                           {.arrow = down, .name = "Down_btn", .clearsSelection = true}},
               .sound = "Button"},
    .bar = {.total = 28,
            .names = {{.first = 1, .blank = "end"}},
            .toggles = true,
            .sound = "Button",
            .park = {.x = 1000},
            .paging = {.vertical = true, .step = 380, .pages = 4, .time = 1300ms, .deselects = true}},
    .stacks = {{Object::bee, &MyVar3::beeCount, 4}},
    .panel = {.pages = {{Object::match, 2}, {Object::map, 3}, {Object::bees, 4}}},
    .hotspots = {{&MyVar3::MArr1, 4},
                 {&MyVar3::MArr2, 6},
                 {&MyVar3::MArr3, 8},
                 {&MyVar3::MArr4, 6},
                 {&MyVar3::MArr5, 7}},
    .manners = {.backSound = "Button", .dialSound = "click"},
};

constexpr Glow kBlow{.colour = 0xFFFF33, .blur = 7};
constexpr double kSparkleSpread = 30;

// Out of sight: the marker beside the stage, the rest beside the strip.
constexpr double kMarkerParked = 1000;
constexpr double kBeeParked = 500;
constexpr double kSplicedParked = -1000;

}  // namespace

vorn3::vorn3(Clip& document, MyVar3& holder, Launcher& launcher, Device& device)
    : RoomGame(document, kPlan, holder, launcher, device), my(holder) {}

// The pickup stays in the scene while the sparkles rise from it.
void vorn3::pickUp(Clip& pickup, int object, Action gone) {
  // Placed first, since moveHandler creates its stars wherever this marker stands.
  clip["called1"].moveTo(pickup.stagePosition());
  receive(object, count(object));
  // The object is received already; only the hiding and `gone` wait for the 400 ms.
  pickup.tween({.visible = false, .time = 400ms}, std::move(gone));
}

void vorn3::animateTake(int object) {
  prepareSpin(object, kBlow);
  Clip* const count = pannals.icon(object).find("gtxt");
  // An icon's count is hidden during the spin and shown after it. Icons without one give null,
  // which both steps skip.
  if (count != nullptr) count->hide();
  sparkleFor(400ms, [=, this] {
    spinIn(object, 800ms, [=, this] {
      if (count != nullptr) count->show();
      ctextFun();
      // Input returns about 1300 ms after the take: 400 of sparkles, 800 of spin and 100 here.
      pannals.content().after(100ms, [this] { EnabledFunc(); });
    });
  });
}

// The icon isn't spun here. After 300 ms of sparkles the count is updated and `anim` plays over
// the icon for 400 ms, with input off throughout.
void vorn3::subtakeInv1(int object) {
  DisabledFunc();
  playSound("object");
  pannals.prev();
  sparkleFor(300ms, [=, this] {
    ctextFun();
    Clip& anim = pannals.content()["anim"];
    anim.moveTo(pannals.icon(object).position());
    anim.after(400ms, [this, &anim] {
      anim.setX(kBeeParked);
      EnabledFunc();
    });
  });
}

void vorn3::sparkleFor(Duration time, Action done) {
  Clip& marker = clip["called1"];
  marker.on(Event::frame, "moveHandler", [this] { moveHandler(); });
  marker.after(time, [&marker, done = std::move(done)] {
    // The handler must come off before the marker is parked, or stars would go on appearing at the
    // parking place.
    marker.off(Event::frame);
    marker.setX(kMarkerParked);
    done();
  });
}

void vorn3::moveHandler() {
  Stage& stage = clip.stage();
  Clip& star = clip.attach("Star");
  star.setThrough(true);
  // The fraction is cut off, hence the bound one above the last frame: with 5 frames, 5.7 still
  // gives frame 5.
  star.gotoAndStop(static_cast<int>(stage.random(1, star.frames() + 1)));
  star.moveTo(clip["called1"].position());
  // Sideways the drift goes either way, but its y lies between -30 and 0, so stars rise or stay
  // level.
  const Point drift{stage.random(-kSparkleSpread, kSparkleSpread), stage.random(-kSparkleSpread, 0)};
  // A star is added on each frame event, so each must remove itself or they would pile up.
  star.tween({.to = star.position() + drift, .alpha = 0.8, .time = 200ms}, [&star] { star.remove(); });
}

void vorn3::funloop() { pannals.layOut(); }

// The object is ignored because the plan has a single stack. The count must drop before ctextFun
// tests it: with 4 bees and 4 units spent it reaches 0, and the icon leaves the bar.
void vorn3::spend(int /*bee*/, int units) {
  my.beeCount -= units;
  panMdFun();
  ctextFun();
}

void vorn3::ctextFun() {
  same_obj_funs();
  if (my.beeCount > 0) return;
  // This is also reached when another object is taken while no bee is held; the erase then finds
  // nothing and the icon is just parked again.
  pannals.remove(Object::bee, {.x = kBeeParked});
  funloop();
}

void vorn3::PanelSpliceFun(int object) {
  pannals.remove(object, {.x = kSplicedParked});
  panMdFun();
  funloop();
}

}  // namespace fivedoors::game3
