/*
 * Describes the fifth game, whose pickups shrink away while the object is already being received.
 * A take slides the strip to its first page and then spins the icon in, one step starting when the
 * last has finished. Leaving the first view depends on a flag that is tested here and not in the
 * table, so that a refused tap can play an animation.
 */
#include "frame/documents/vorn5.h"

namespace fivedoors::game5 {
namespace {

using enum Arrow;

// f3 and f4 both branch off f2 and lead back to it. Paging forward moves the strip up, page 1
// being y = -390, which agrees with Up_Arr as the forward button.
const GamePlan kPlan{
    .pack = "game5",
    .views =
        {
            {"main", 5, {{right, "f1"}}},
            {"f1", 5, {{right, "f2", &MyVar5::flower_used}, {left, "main"}}},
            {"f2", 6, {{right, "f4", &MyVar5::axe_hitted}, {left, "f1"}, {up, "f3"}}},
            {"f3", 6, {{left, "f2"}}},
            {"f4", 4, {{left, "f2"}}},
        },
    .viewLabel = &MyVar5::pframe,
    .arrows = {.buttons = {{.arrow = right, .name = "Right_btn", .clearsSelection = true},
                           {.arrow = left, .name = "Left_btn", .clearsSelection = true},
                           {.arrow = up, .name = "Up_btn", .clearsSelection = true},
                           {.arrow = down, .name = "Down_btn", .clearsSelection = true}},
               .sound = "button"},
    .bar = {.total = 45,
            .park = {1500, 1000},
            .paging = {.vertical = true,
                       .step = 390,
                       .pages = 5,
                       .time = 500ms,
                       .deselects = true,
                       .forward = "Up_Arr",
                       .back = "Down_Arr",
                       .backEvent = Event::click}},
    .stacks = {{Object::greenStone, &MyVar5::IconCount, 2},
               {Object::redStone, &MyVar5::IconCount1, 2},
               {Object::thread, &MyVar5::IconCount2, 2},
               {Object::pinkStone, &MyVar5::IconCount3, 2}},
    .panel = {.pages = {{Object::bag, 2},
                        {Object::woodBottle, 3},
                        {Object::paper2, 4},
                        {Object::bottle, 5},
                        {Object::paper1, 6},
                        {Object::glassBottle, 7},
                        {Object::oil, 8},
                        {Object::rope, 9}},
              .slides = true},
    .manners = {.openDelay = 10ms},
    .hasTimerText = true,
    .resetsSwitches = true,
};

constexpr Glow kBlow{.colour = 0xFFFFFF, .blur = 5};

}  // namespace

vorn5::vorn5(Clip& document, MyVar5& holder, Launcher& launcher, Device& device)
    : RoomGame(document, kPlan, holder, launcher, device), my(holder) {}

// The way on from the first view shows its arrow even while it is blocked, and a tap shows why it is.
bool vorn5::mayLeave(Arrow /*arrow*/) {
  // The arrow doesn't matter, as main has a single exit. Other views pass here whatever the flag
  // says.
  if (clip.label() != "main" || my.stick_hitted) return true;
  // Both clips are sent past their first frame to play the refusal, and false then keeps the
  // player in the view.
  clip["dd.dor.m2.ss"].gotoAndPlay(2);
  clip["fs"].gotoAndPlay(2);
  return false;
}

void vorn5::pickUp(Clip& pickup, int object, Action gone) {
  // Nothing waits for this tween: `gone` runs while the pickup is still shrinking, so it can't
  // count on the pickup being out of sight.
  pickup.tween({.scale = 0, .alpha = 0, .time = 300ms});
  receive(object, count(object));
  gone();
}

void vorn5::animateTake(int object) {
  prepareSpin(object, kBlow);
  pannals.content().after(100ms, [=, this] {
    // The spin is started by the slide's callback, so the icon comes in on a strip that stands
    // still. The whole take lasts about 1300 ms: 100, 500 and 700.
    pannals.slideTo(0, 500ms, Ease::backOut, [=, this] { spinIn(object, 700ms, [this] { funloop(); }); });
  });
}

void vorn5::fixedConsume(int object) {
  // Marks are cleared before the base handles the object, so neither its icon nor its slot stays
  // highlighted after use.
  pannals.prev();
  RoomGame::fixedConsume(object);
}

}  // namespace fivedoors::game5
