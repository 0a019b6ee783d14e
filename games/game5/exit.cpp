// The way out: honey lures the bear from the arch, threads make the bridge safe, and the bug and six stones
// open the moon door.
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

// The stages of the walk, as labels in the exit scene. A child clip that uses one has to apply it
// to the scene and not to itself, as stonePanel does with kEnding.
constexpr Frame kArch = "s1";
constexpr Frame kBridge = "s2";
constexpr Frame kDoor = "s3";
constexpr Frame kLock = "s4";
constexpr Frame kEnding = "s5";

void leadsTo(Clip& scene, std::string_view target, Frame stage) {
  // The back button stands on several stages, and leads elsewhere from each.
  scene[target].off(Event::click);
  // Arriving at a stage runs the handlers of its frame, and these set where the buttons lead from
  // there.
  scene[target].on(Event::click, "walk", [&scene, stage] { scene.gotoAndStop(stage); });
}

void showArch(Clip& scene) {
  // Coming back from beyond the arch, the holder's button has to be restored, since the later
  // stages hide it.
  scene.nearest<ZoomChooser>().showBackButton(true);
  const bool safe = scene.nearest<vorn5>().my.thread_hitted1;
  scene["laid"].setVisible(safe);
  scene[safe ? "c1" : "c2"].hide();
  // Before the threads are laid, only "c1" shows, and it leads to the bridge. Afterwards only "c2"
  // shows, and it leads past the bridge to the door.
  safe ? leadsTo(scene, "c2", kDoor) : leadsTo(scene, "c1", kBridge);
}

// Beyond the arch, the scene's own back button stands in for the holder's.
void beyondTheArch(Clip& scene, Frame stage, Frame back) {
  // The handler runs long after this function has returned, so `back` is captured by value.
  scene.onFrame(stage, [&scene, back] {
    scene.nearest<ZoomChooser>().showBackButton(false);
    leadsTo(scene, "ff", back);
  });
}

void exitScene(Clip& scene) {
  scene.add<ItemSpot>(
      {.object = Object::honey, .used = &MyVar5::honey_hitted, .reveal = Reveal::over(11, 46)});
  // The bear is set off on 11, the frame where the honey's reveal begins, so the two numbers must
  // change together.
  setsOff(scene, 11, "bear");
  scene.onFrame(kArch, [&scene] { showArch(scene); });
  beyondTheArch(scene, kBridge, kArch);
  // The way back from the door skips the bridge, just as the way out does once the threads are
  // laid.
  beyondTheArch(scene, kDoor, kArch);
  beyondTheArch(scene, kLock, kDoor);
  // This adds to the handler that beyondTheArch has put on the same frame: "ff" leads back and
  // "gg" leads on.
  scene.onFrame(kDoor, [&scene] { leadsTo(scene, "gg", kLock); });
  showOnceSet(scene, kDoor, "bared", &MyVar5::bug_hitted);
  scene.add<ExitDoor>({.ending = Reveal::over(50, 95)});
}

void threadSockets(Clip& posts) {
  // With a single socket, filling it fills the set, so one flag serves for both.
  posts.add<SlotSet>({.target = "ww",
                      .sockets = {{"kk", Object::thread, &MyVar5::thread_hitted1, 2}},
                      .allFilled = &MyVar5::thread_hitted1,
                      .reward = {.last = 2}});
  posts.onFrame(2, [&posts] { irisIn(posts["kk"]); });
}

void stonePanel(Clip& lock) {
  const Reveal shining = Reveal::over(40, 89);
  lock.add<ItemSpot>({.object = Object::bug, .used = &MyVar5::bug_hitted, .reveal = Reveal::over(2, 39)});
  // Stones of one colour are alike in the inventory, but each socket has its own flag, so a
  // half-filled pair is remembered correctly.
  auto& stones = lock.add<SlotSet>({.frame = "s1",
                                    .target = "w2",
                                    .sockets = {{"b1", Object::redStone, &MyVar5::red_hitted1},
                                                {"b2", Object::redStone, &MyVar5::red_hitted2},
                                                {"b3", Object::pinkStone, &MyVar5::pink_hitted1},
                                                {"b4", Object::pinkStone, &MyVar5::pink_hitted2},
                                                {"b5", Object::greenStone, &MyVar5::green_hitted1},
                                                {"b6", Object::greenStone, &MyVar5::green_hitted2}},
                                    .fill = {.last = 2},
                                    .onFill = irisIn,
                                    .allFilled = &MyVar5::all_stones_hitted,
                                    .reward = shining});
  // The ending belongs to the scene, so the panel must remain its direct child for this jump to
  // find the frame.
  lock.onFrame(shining.inputOn, [&lock] { lock.parent()->gotoAndPlay(kEnding); });
  // The stones are drawn again here, on the frame where the shining ends.
  lock.onFrame(shining.last, [&stones] { stones.showSockets(); });
}

}  // namespace

void castExit(vorn5& game) {
  game.clip.cast("exit-slot", [](Clip& slot) {
    slot.add<CloseUp>({.changed = &MyVar5::honey_hitted});
    showOnceSet(slot, 3, "laid", &MyVar5::thread_hitted1);
  });
  game.clip.cast("exit-scene", exitScene);
  game.clip.cast("thread-sockets", threadSockets);
  game.clip.cast("stone-panel", stonePanel);
}

}  // namespace fivedoors::game5
