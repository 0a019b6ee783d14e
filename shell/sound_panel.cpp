/*
 * Slides the sound panel in and out and keeps its switches in step with the game's bg_mut and
 * ef_mut. muteFun stops the timers and cls_fun starts them again. Each slide locks input through
 * slideTo until mutTween unlocks it.
 */
#include "shell/sound_panel.h"

namespace fivedoors {

namespace {

constexpr Point kOpen{0, 0};
constexpr Point kClosed{0, -650};
constexpr int kOn = 1;
constexpr int kOff = 2;

}  // namespace

void SoundPanel::setUp() {
  panel()["cls"].on(Event::click, "cls_fun", [this] { cls_fun(); });
  panel()["rateBtn"].on(Event::press, "rtnpage", [this] { rating_.showRatingsPageNow(); });
  panel()["bg_snd"].on(Event::click, "bg_fun", [this] { bg_fun(); });
  panel()["e_snd"].on(Event::click, "e_fun", [this] { e_fun(); });
}

void SoundPanel::muteFun() {
  RoomGame& game = *shell_.currentSWF;
  if (game.mutStart) return;
  // mutStart lasts until the slide ends and turns away a second call. gametimePause lasts until
  // the panel closes, and keeps a return of the app or the network from starting the timers behind
  // it.
  game.mutStart = game.gametimePause = true;
  timers_.stop();
  showSwitches();  // A game turns its sound back on by itself at its title page.
  slideTo(kOpen, 1ms);
}

void SoundPanel::showSwitches() {
  const RoomGame* game = shell_.currentSWF;
  panel()["bg_snd"].gotoAndStop(game != nullptr && game->bg_mut ? kOff : kOn);
  panel()["e_snd"].gotoAndStop(game != nullptr && game->ef_mut ? kOff : kOn);
}

void SoundPanel::cls_fun() {
  RoomGame& game = *shell_.currentSWF;
  timers_.start();
  panel()["cls"].gotoAndStop(2);
  game.mutStart = game.gametimePause = false;
  slideTo(kClosed, 20ms);
}

void SoundPanel::bg_fun() {
  RoomGame& game = *shell_.currentSWF;
  game.bg_mut = !game.bg_mut;
  if (game.bg_mut) {
    shell_.device.stopSounds();
  } else {
    game.BgonFun();
  }
  showSwitches();
}

void SoundPanel::e_fun() {
  // Only the flag changes; no sound is stopped or started here.
  shell_.currentSWF->ef_mut = !shell_.currentSWF->ef_mut;
  showSwitches();
}

void SoundPanel::slideTo(Point place, Duration time) {
  shell_.DisFunc();
  panel().tween({.to = place, .time = time}, [this] { mutTween(); });
}

void SoundPanel::mutTween() {
  shell_.currentSWF->mutStart = false;
  shell_.EnFunc();
}

}  // namespace fivedoors
