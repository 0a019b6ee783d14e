#include "games/game3/hotspot_manager.h"

namespace fivedoors::game3 {
namespace {

constexpr Duration kZoomTime = 30ms;

}  // namespace

HotspotManager::HotspotManager(Clip& owner, int list)
    : HotspotChooser(owner, list), my_(owner.nearest<vorn3>().my), list_(list) {}

// Every way out of a close-up ends here.
void HotspotManager::arm() {
  if (my_.TopCount == 0) my_.down_num = 0;
  HotspotChooser::arm();
}

void HotspotManager::open(int number) {
  HotspotChooser::open(number);
  Clip& dc = slot(number)["dc"];
  dc_ = dc;
  // A close-up that a resume brings back stands at full size at once.
  if (std::exchange(my_.down_num, 1) != 0) return;

  game.DisabledFunc();
  showBackButton(false);
  dc.setScale(0);
  dc.setAlpha(0);
  clip.tween(dc, {.scale = 1, .alpha = 1, .time = kZoomTime}, [this] {
    showBackButton(true);
    game.EnabledFunc();
  });
}

void HotspotManager::close(bool rewind) {
  game.EnabledFunc();
  HotspotChooser::close(rewind);
}

void HotspotManager::dFun22() {
  showBackButton(false);
  dc_->tween({.scale = 0.2, .alpha = 0.1, .time = kZoomTime}, [this] { endFun(); });
}

void HotspotManager::retire(int hotspot) {
  game.MarrSpliceFun(list_, hotspot);
  my_.TopCount == hotspot ? endFun() : arm();
}

}  // namespace fivedoors::game3
