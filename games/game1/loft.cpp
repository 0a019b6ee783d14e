// View f8, the apple loft: the chimney's hatch with its two buttons, and a trunk with a balloon lock.
#include "games/game1/magnet_spot.h"
#include "games/game1/views.h"

namespace fivedoors::game1 {
namespace {

constexpr std::string_view kPuffs = "d1d1d1d2d2";
constexpr Glow kPressGlow{.colour = 0xFFFF00, .blur = 4, .strength = 3};
constexpr Duration kGlowTime = 200ms;

/// Two buttons, to be pressed as the chimney puffs. Only closing the close-up clears a wrong entry.
class ButtonSequence : public Task {
 public:
  explicit ButtonSequence(Clip& owner)
      : Task(owner, 1, &MyVar1::countclick, {.last = "a3"}, {.sets = {&MyVar1::hbj1}}) {
    clip.onFrame("a3", [this] { clip.nearest<CloseUp>().reward(); });
  }

 private:
  void arm() override {
    for (Clip* button : {&clip["d1"], &clip["d2"]}) {
      listen(*button, Event::click, [=, this] { press(*button); });
    }
  }

  void press(Clip& button) {
    entry_ += button.name();
    button.setGlow(kPressGlow);
    button.nextFrame();
    button.after(kGlowTime, [&button] { button.setGlow(std::nullopt); });
    if (entry_ == kPuffs && game.holds(&MyVar1::colorknow)) succeed();
  }

  std::string entry_;
};

}  // namespace

void castLoft(vorn1& game) {
  game.clip.cast<SlotChooser>("loft", {.slots = {{.done = &MyVar1::hbj1}, {.done = &MyVar1::hbj2}}});
  castMagnetSpot(game, "loft-gap",
                 {.used = &MyVar1::magnet3_hit,
                  .inputOn = 14,
                  .disc = {"round4", Object::round4, &MyVar1::round4_taken},
                  .magnet = {"magnet3", Object::magnet, &MyVar1::magnet3_taken}});

  castRewardSlot(game, "loft-hatch",
                 {.solved = &MyVar1::countclick,
                  .swings = true,
                  .items = {{"sweet", Object::sweet, &MyVar1::sweet_taken}}});
  game.clip.cast<ButtonSequence>("loft-buttons");

  castRewardSlot(game, "loft-trunk",
                 {.solved = &MyVar1::colordone1, .items = {{"ambu", Object::ambu, &MyVar1::ambu_taken}}});
  // The telescope is its clue and nothing else, so that slot retires with the lock's own.
  game.clip.cast<DialLock>("loft-balloon-lock", {.targets = {4, 2, 3, 5},
                                                 .needs = &MyVar1::scope_hit,
                                                 .solved = &MyVar1::colordone1,
                                                 .opening = kSlotOpens,
                                                 .also = {.sets = {&MyVar1::hbj2, &MyVar1::fbj1}}});
}

}  // namespace fivedoors::game1
