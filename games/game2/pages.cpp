#include "games/game2/rooms.h"

namespace fivedoors::game2 {
namespace {

/// Each tap gives the toy its next pose. In the last it offers its key, to whoever has read the toymaker's
/// bill.
class ToyPage : public Kind {
 public:
  explicit ToyPage(Clip& page) : Kind(page) {
    clip.onFrame(1, [this] {
      if (!game.holds(&MyVar2::toyAns_taken)) clip["mc"].on(Event::click, "step", [this] { step(); });
    });
  }

 private:
  static constexpr int kFlagsUp = 12;

  void step() {
    Clip& toy = clip["mc"];
    toy.nextFrame();
    if (toy.frame() != kFlagsUp || !game.holds(&MyVar2::seen_3)) return;
    toy["key"].show();
    toy.on(Event::press, "take", [this] { take(); });
  }

  void take() {
    game.set(&MyVar2::toyAns_taken);
    game.subtakeInv(Object::toyAns);
    clip.nearest<vorn2>().PanelSpliceFun(Object::toy);
    game.btncloserfuns();
  }
};

}  // namespace

void castPages(Clip& document) {
  document.cast<ToyPage>("toy-page");
  document.cast<CluePeek>("plate-clue", {.frame = 1, .seen = &MyVar2::seen_6});
}

}  // namespace fivedoors::game2
