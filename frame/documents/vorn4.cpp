/*
 * Describes the fourth game, with a separate back button and examine pages that restrict it. Takes
 * go through flyOut, which shows a large picture of the object in the middle of the screen and
 * then runs a follow-up. For animateTake that means sliding the strip home and raising the icons,
 * for subtakeInv1 refreshing the stacks. HitClip and an open page decide together which arrows
 * work and whether they return when a page closes.
 */
#include "frame/documents/vorn4.h"

namespace fivedoors::game4 {
namespace {

using enum Arrow;

// `back` is an arrow of its own, on the button next_bg, and is the way back from f1, f2 and f3.
// The step of 320.5 puts page 2 at x = -641.
const GamePlan kPlan{
    .pack = "game4",
    .views =
        {
            {"main", 5, {{right, "f1"}}},
            {"f1", 5, {{right, "f2", &MyVar4::spanner_hit}, {back, "main"}}},
            {"f2", 3, {{right, "f3", &MyVar4::key3_hit}, {back, "f1"}}},
            {"f3", 5, {{back, "f2"}}},
        },
    .arrows = {.buttons = {{right, "Right_btn"},
                           {left, "Left_btn"},
                           {up, "Up_btn"},
                           {down, "Down_btn"},
                           {back, "next_bg", Event::click}},
               .sound = "button",
               .delay = 10ms},
    .bar = {.total = 24, .park = {1500, 1000}, .paging = {.step = 320.5, .pages = 5, .time = 1s}},
    .stacks = {{Object::token, &MyVar4::IconCount, 3}, {Object::battery, &MyVar4::IconCount1, 2}},
    .panel = {.pages = {{Object::letter, 2},
                        {Object::whitePaper, 3},
                        {Object::boxedObject, 4},
                        {Object::lipstick, 5},
                        {Object::axeHandle, 6},
                        {Object::cluePaper, 7}},
              .slides = true,
              .deselectsIcon = true},
    .manners = {.openDelay = 10ms, .backDelay = 10ms, .backSound = "button", .dialSound = "numtext"},
    .hasTimerText = true,
    .resetsSwitches = true,
};

constexpr double kBelowTheBar = 100;
constexpr double kParked = -500;

}  // namespace

vorn4::vorn4(Clip& document, MyVar4& holder, Launcher& launcher, Device& device)
    : RoomGame(document, kPlan, holder, launcher, device), my(holder) {}

bool vorn4::mayLeave(Arrow arrow) {
  // HitClip blocks all the arrows. An opened clue or a showing page blocks just the way back.
  return !my.HitClip && (arrow != Arrow::back || !(my.clue_opened || pageShows()));
}

void vorn4::pickUp(Clip& pickup, int object, Action gone) {
  pickup.hide();
  receive(object, count(object));
  gone();
}

void vorn4::animateTake(int object) {
  // The whole record, since a new held list beside older flags could make the game unwinnable.
  saveFun();
  // The icon starts low so that funloop has a height to raise it from.
  pannals.icon(object).setY(kBelowTheBar);
  flyOut(object, {.to = Point{415, 217}, .scale = 2, .time = 500ms}, 300ms, [this] {
    pannals.slideTo(0, 400ms, Ease::sineIn);
    // The slide takes 400 ms, so the icons rise 50 ms after it ends, about 1250 ms after the take.
    pannals.content().after(450ms, [this] { funloop(); });
  });
}

// The strip isn't slid and no icon moves here; input is off for the 700 ms of the picture and then
// comes back.
void vorn4::subtakeInv1(int object) {
  DisabledFunc();
  flyOut(object, {.to = Point{470, 230}, .scale = 3, .time = 500ms}, 200ms, [this] {
    same_obj_funs();
    EnabledFunc();
  });
}

// The object's picture flies from the tap to the middle of the screen, shrinks there and vanishes.
void vorn4::flyOut(int object, const Tween& flight, Duration shrinking, Action done) {
  Clip& called = clip["called"];
  called.gotoAndStop(object);
  called.moveTo(clip.pointer());
  called.tween(flight);
  // A second take may have made the picture its own by the time that these are due.
  later(called, flight.time, [&called, shrinking] { called.tween({.scale = 1, .time = shrinking}); });
  later(called, flight.time + shrinking, [&called] { called.setX(kParked); });
  // Queued with `after` and not `later`, because the follow-up is about input and the bar and not
  // about who owns the picture.
  called.after(flight.time + shrinking, std::move(done));
}

// Icons rise into their slots.
void vorn4::funloop() {
  // Input is on again while the icons are still rising. Their x is set at once and only the height
  // is animated, so icons that already stand in their slots don't visibly move.
  EnabledFunc();
  pannals.clearSlots();
  for (int slot = 0; slot < std::ssize(array); ++slot) {
    const Point place = pannals.anchor(slot).position();
    pannals.icon(array[slot]).setX(place.x);
    pannals.icon(array[slot]).tween({.y = place.y, .time = 300ms});
  }
}

void vorn4::openPage(const ExaminePage& page) {
  RoomGame::openPage(page);
  // Hidden after the base has opened the page, in keeping with mayLeave, which refuses `back`
  // while a page shows.
  clip["next_bg"].hide();
}

void vorn4::btncloserfuns() {
  shutPanel();
  pannals.clearSlots();
  // With HitClip set, mayLeave would refuse every arrow, so they stay hidden.
  if (!my.HitClip) showArrows();
}

void vorn4::panel_close() {
  DisabledFunc();
  // Input stays off until the page has been shut, so a tap in this half second can't act on it.
  clip["panel"].after(500ms, [this] {
    btncloserfuns();
    EnabledFunc();
  });
}

}  // namespace fivedoors::game4
