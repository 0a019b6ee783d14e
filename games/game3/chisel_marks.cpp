// Three stones in three views each hide one face of the chisel's lock. The chisel lasts until the third.
#include "games/game3/views.h"

namespace fivedoors::game3 {

namespace {

constexpr std::array<Flag, 3> kMarks{&MyVar3::chesel1_hitted, &MyVar3::chesel2_hitted,
                                     &MyVar3::chesel3_hitted};
constexpr int kFramesPerSecond = 30;

void addMark(vorn3& game, Clip& stone, Flag used) {
  const auto marksLeft = std::ranges::count_if(kMarks, [&game](Flag mark) { return !game.holds(mark); });
  // While the chisel is seen at work, its place in the bar is empty. The icon keeps the time itself, so that
  // it comes back even if the close-up is closed early.
  const auto lendChisel = [&game, frames = stone.frames() - 3] {
    Clip& icon = game.pannals.icon(Object::chesel);
    icon.setAlpha(0);
    icon.after(Duration(1s) * frames / kFramesPerSecond, [&icon] { icon.setAlpha(1); });
  };
  stone.add<ItemSpot>({.target = "mc2",
                       .object = Object::chesel,
                       .used = used,
                       .keepsObject = marksLeft > 1,
                       .reveal = restOf(stone),
                       .also = {.then = lendChisel}});
}

}  // namespace

void castChiselMarks(vorn3& game) {
  for (int number = 1; const Flag used : kMarks) {
    const std::string name = "mark" + std::to_string(number++);
    castHolder(game, name + "-holder", used);
    game.clip.cast(name, [&game, used](Clip& stone) { addMark(game, stone, used); });
  }
}

}  // namespace fivedoors::game3
