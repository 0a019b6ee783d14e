// The hive at the crossing: smoke the bees out, stand the glass beneath, and knock.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

/// The hive once its bees have gone.
class Honeycomb : public Task {
 public:
  explicit Honeycomb(Clip& hive) : Task(hive, "s1", &MyVar5::honey_came, Reveal::over(21, 50), {}) {}

 private:
  static constexpr int kGlassInPlace = 2;

  bool glassStands() const { return game.holds(&MyVar5::glassbot_hitted1); }

  void arm() override {
    if (glassStands()) clip["kk"].gotoAndStop(kGlassInPlace);
    listen(clip["w2"], Event::click, [this] {
      !glassStands() && game.pannals.selected(Object::glassContent) ? placeGlass() : knock();
    });
  }

  void placeGlass() {
    game.set(&MyVar5::glassbot_hitted1);
    game.coomonremo();
    clip["kk"].gotoAndStop(kGlassInPlace);
  }

  void knock() {
    clip["gg"].gotoAndPlay(2);
    if (glassStands()) succeed();
  }
};

void hive(Clip& clip) {
  // Before the spot's own handler, which uses the fire stick up.
  clip.onFrame(1, [&clip] {
    clip["w1"].on(Event::click, "sting", [&clip] {
      if (!clip.nearest<RoomGame>().pannals.selected(Object::fireStick)) clip["bee"].gotoAndPlay(2);
    });
  });
  clip.add<ItemSpot>(
      {.object = Object::fireStick, .used = &MyVar5::firestick_hitted, .reveal = Reveal::over(2, 20)});
  clip.add<Honeycomb>();
  clip.add<ItemPickup>({.frame = "s3", .items = {{"sk", Object::honey, &MyVar5::honey_taken}}});
}

}  // namespace

void castHive(vorn5& game) {
  castSlot(game, "hive-slot", &MyVar5::firestick_hitted);
  game.clip.cast<StagedLook>(
      "tray-look", {.stages = {&MyVar5::glassbot_hitted1, &MyVar5::honey_came, &MyVar5::honey_taken}});
  game.clip.cast("hive", hive);
  game.clip.cast<BusyAnim>("bee-raid", {.inputOn = 22});
  game.clip.cast<BusyAnim>("hive-knock", {.inputOn = 9});
}

}  // namespace fivedoors::game5
