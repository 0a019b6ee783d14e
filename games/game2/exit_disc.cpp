/*
 * Runs the disc puzzle as a small state machine over seat_ and hubSelected_. Taps go through d_fun
 * or m_fun to select and then movFun, which starts a swap only when a stone and the hub are both
 * selected and a contact touches that stone. When the travel ends, fEnd1 swaps the faces, clears
 * the selection and lets finalFun test the goal.
 */
#include "games/game2/exit_disc.h"

#include <cmath>

#include "frame/kinds/slide_puzzle.h"

namespace fivedoors::game2 {
namespace {

// Entry n is the face on seat n. No seat starts right: seat 1 shows 6 and needs 4, seat 2 shows 2
// and needs 3. Face 7 starts at the hub and, as the goal uses 1 to 6, must end there too.
constexpr std::array<int, ExitDisc::kSeats> kStart{6, 2, 1, 3, 4, 5};
constexpr Glow kSelected{.colour = 0xFFFF33, .blur = 3, .strength = 3};
constexpr int kButton = 1;
constexpr int kHub = 2;
constexpr double kStep = 45;
constexpr Duration kTurnTime = 300ms;
constexpr Duration kSwapTime = 500ms;

}  // namespace

ExitDisc::ExitDisc(Clip& owner, const Plan& plan) : Task(owner, plan.frame, plan.solved, plan.opening, {}) {}

Clip* ExitDisc::contactAt(int seat) const {
  for (const char* contact : {"rot.d3", "rot.d5", "rot.d4"}) {
    if (clip[contact].overlaps(stone(seat)["ss"])) return &clip[contact];
  }
  return nullptr;
}

void ExitDisc::arm() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    stone(seat).gotoAndStop(kStart[seat - 1]);
    listen(stone(seat), Event::click, [=, this] { m_fun(seat); });
  }
  hub().gotoAndStop(kSpare);
  // The part number is also the child's number, so 1 listens on d1 and 2 on d2.
  for (const int part : {kButton, kHub}) {
    listen(clip["rot"].child("d", part), Event::click, [=, this] { d_fun(part); });
  }
}

// A hub tap keeps the chosen seat, and m_fun keeps the hub's state, so the two may be tapped in
// either order.
void ExitDisc::d_fun(int part) {
  if (part == kButton) return turn();
  select(seat_, true);
  movFun();
}

void ExitDisc::m_fun(int seat) {
  select(seat, hubSelected_);
  movFun();
}

void ExitDisc::turn() {
  select(0, false);
  Clip& disc = clip["rot"];
  // Rounding first stops small fractions from adding up over many turns of 45 degrees.
  disc.tween({.rotation = std::round(disc.rotation()) + kStep, .time = kTurnTime});
  // The hub turns against the disc, so its stone always stands upright.
  hub().tween({.rotation = std::round(hub().rotation()) - kStep, .time = kTurnTime});
  game.holdInput(clip, kTurnTime);
}

void ExitDisc::select(int seat, bool hubToo) {
  const auto glowIf = [](bool selected) { return selected ? std::optional(kSelected) : std::nullopt; };
  seat_ = seat;
  hubSelected_ = hubToo;
  for (int each = 1; each <= kSeats; ++each) stone(each).setGlow(glowIf(each == seat));
  hub().setGlow(glowIf(hubToo));
}

void ExitDisc::movFun() {
  if (seat_ == 0 || !hubSelected_) return;
  const Clip* contact = contactAt(seat_);
  if (contact == nullptr) return select(0, false);

  // Each target is in the mover's own parent: the hub and the contact are children of rot, while
  // the stones lie beside rot.
  hub().tween({.to = contact->position(), .time = kSwapTime});
  stone(seat_).tween({.to = clip["rot"].position(), .time = kSwapTime});
  game.holdInput(clip, kSwapTime, [this] { fEnd1(); });
}

// seat_ is still needed for the swap, so the selection is cleared only afterwards. Input was held
// during the travel, which keeps the seat from changing.
void ExitDisc::fEnd1() {
  swapFaces(stone(seat_), hub());
  select(0, false);
  finalFun();
}

void ExitDisc::finalFun() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (stone(seat).frame() != kGoal[seat - 1]) return;
  }
  succeed();
}

}  // namespace fivedoors::game2
