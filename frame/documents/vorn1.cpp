/*
 * Describes the first game in a table and gives it a slow pickup, where the object is counted at
 * once but reaches the bar only after a fade. The take then spins the icon into the bar and ends
 * in funloop. The fade and the delay both run on the bar's content clip, so they don't depend on
 * the pickup or its scene still being there.
 */
#include "frame/documents/vorn1.h"

namespace fivedoors::game1 {
namespace {

using enum Arrow;

// Some exits carry a pointer to a flag in the holder, such as rot1 for the way from main to f1.
// The paging step is the distance Bar moves for a page, so page 2 puts the strip at x = -642.
const GamePlan kPlan{
    .pack = "game1",
    .views =
        {
            {"main", 7, {{right, "f1", &MyVar1::rot1}}},
            {"f1", 5, {{right, "f2"}, {left, "main"}}},
            {"f2", 5, {{right, "f3"}, {left, "f1"}, {up, "f4", &MyVar1::key1_hit}}},
            {"f3", 2, {{left, "f2"}}},
            {"f4", 5, {{right, "f5"}, {left, "f2"}, {up, "f8", &MyVar1::ladder_hit}}},
            {"f5", 3, {{right, "f6", &MyVar1::key3_hit}, {left, "f4"}}},
            {"f6", 4, {{right, "f7", &MyVar1::shape_hit}, {left, "f5"}}},
            {"f7", 2, {{left, "f6"}}},
            {"f8", 2, {{left, "f4"}}},
        },
    .viewLabel = &MyVar1::pframe,
    .arrows = {.buttons = {{right, "Right_btn"},
                           {left, "Left_btn"},
                           {up, "Up_btn", Event::click},
                           {down, "Down_btn"}},
               .sound = "button",
               .delay = 200ms},
    .bar = {.total = 38,
            .names = {{.first = 2, .blank = 1}},
            .park = {1500, 1000},
            .paging = {.step = 321, .pages = 4, .time = 1500ms}},
    .stacks = {{Object::egg, &MyVar1::IconCount, 4},
               {Object::yellow, &MyVar1::IconCount1, 2},
               {Object::ani, &MyVar1::IconCount2, 4}},
    .panel = {.pages = {{Object::fruits, 2}}, .slides = true},
    .manners = {.openDelay = 200ms, .backSound = "button", .useSound = "fix", .pickup = Event::click},
};

constexpr Glow kBlow{.colour = 0xFFFFFF, .blur = 5};

}  // namespace

// The base receives the same holder that `my` refers to, so both work on one state.
vorn1::vorn1(Clip& document, MyVar1& holder, Launcher& launcher, Device& device)
    : RoomGame(document, kPlan, holder, launcher, device), my(holder) {}

// The pickup fades before its object enters the bar.
void vorn1::pickUp(Clip& pickup, int object, Action gone) {
  const bool isNew = count(object);
  // Until receive runs after the fade, this list is what tells that a counted object is still
  // missing from the bar.
  if (isNew) onTheirWay.push_back(object);
  DisabledFunc();
  pannals.content().tween(pickup, {.alpha = 0, .time = 300ms}, [=, this, faded = ClipRef(pickup)] {
    receive(object, isNew);
    // The pickup may be gone after 300 ms. The object is received before this test, so the player
    // still gets it, and just the hiding and the callback are dropped.
    if (!faded) return;
    faded->hide();
    gone();
  });
}

void vorn1::animateTake(int object) {
  prepareSpin(object, kBlow);
  // The 200 ms wait and the 800 ms spin put funloop about a second after the take.
  pannals.content().after(200ms, [=, this] { spinIn(object, 800ms, [this] { funloop(); }); });
}

}  // namespace fivedoors::game1
