/*
 * Carries a slot from the tap on the chooser to play by moving `red2` between its frames. m_load
 * claims the slot in `tmc` and sends the loader to kLoading, where `load_mc` runs its animation
 * and at its last frame sends the loader on to kLoaded. LoadCompleteFun builds the game there, but
 * play starts only with nxtpage or loadbtn_fun. unload puts the shared state back, so that another
 * slot can be claimed.
 */
#include "shell/game_loader.h"

namespace fivedoors {

namespace {

// The frames of the loader `red2`.
constexpr int kIdle = 1;
constexpr int kLoaded = 3;
constexpr int kLoading = 4;

// The frames of its animation `load_mc`.
constexpr int kHoldFrame = 201;
constexpr int kAdvertFrame = 204;
constexpr int kLastFrame = 211;

constexpr Duration kOpeningPause = 1s;
constexpr Duration kHandOverPause = 100ms;

}  // namespace

GameLoader::GameLoader(Shell& shell, Launcher& launcher, GameMakers games, PlayTimers& timers,
                       Adverts& adverts, SoundPanel& soundPanel)
    : shell_(shell),
      launcher_(launcher),
      nArr(std::move(games)),
      timers_(timers),
      adverts_(adverts),
      soundPanel_(soundPanel) {}

void GameLoader::setUp() {
  shell_.placeholder = true;
  loader().cast("loading", [this](Clip& load_mc) { scriptAnimation(load_mc); });
  loader().onFrame(kLoaded, [this] { LoadCompleteFun(); });
  loader().gotoAndStop(kIdle);
  startFun(1, kSlots);
}

void GameLoader::startFun(int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    shell_.root["lmc"].child("m", slot).on(Event::click, "m_load", [this, slot] { m_load(slot); });
  }
}

void GameLoader::m_load(int slot) {
  // A slot is loading or shown, so a second tap during the animation changes nothing.
  if (shell_.tmc != 0) return;
  shell_.placeholder = false;
  shell_.tmc = shell_.flags.ntmc = slot;
  SourceMovie();
}

void GameLoader::SourceMovie() { loader().gotoAndStop(kLoading); }

void GameLoader::scriptAnimation(Clip& load_mc) {
  load_mc.onFrame(1, [this, &load_mc] {
    for (const char* part : {"doorway", "leaf", "surround", "place"}) load_mc[part].gotoAndStop(shell_.tmc);
    load_mc.after(kOpeningPause, [&load_mc] { load_mc.gotoAndPlay(2); });
  });
  // In the background the animation waits here, short of the advert and the hand-over, until
  // releaseHold plays it on.
  load_mc.onFrame(kHoldFrame, [this, &load_mc] {
    if (shell_.timedeactive) load_mc.stop();
  });
  load_mc.onFrame(kAdvertFrame, [this] {
    if (!shell_.gameInterPause && !shell_.timedeactive) adverts_.showPendingInterstitial();
  });
  load_mc.onFrame(kLastFrame, [this] { loader().gotoAndStop(kLoaded); });
}

void GameLoader::releaseHold() {
  Clip* load_mc = shell_.root.find("red2.load_mc");
  if (load_mc != nullptr && load_mc->frame() >= kHoldFrame) load_mc->play();
}

void GameLoader::LoadCompleteFun() {
  // Slots count from 1 and the array from 0, so slot 3 takes entry 2.
  shell_.currentSWF = &nArr.at(shell_.flags.ntmc - 1)(shell_.root["red"], launcher_);
  shell_.root["watch_vid"].hide();
  shell_.currentSWF->clip.gotoAndStop(RoomGame::kTitlePage);
  shell_.DisFunc();
  shell_.root.after(kHandOverPause, [this] { ListenerCallFun(); });
}

void GameLoader::ListenerCallFun() {
  shell_.EnFunc();
  launcher_.ListenerFun();
}

void GameLoader::nxtpage() {
  RoomGame& game = *shell_.currentSWF;
  shell_.flags.monopen = game.gametimeStart = true;
  timers_.showCountdown();
  timers_.initAds();
  timers_.startScoreTick();
  game.clip.gotoAndStop("main");
}

void GameLoader::loadbtn_fun() {
  RoomGame& game = *shell_.currentSWF;
  shell_.flags.monopen = game.gametimeStart = true;
  timers_.showCountdown();
  // This leaves timeCnt as it is, whereas nxtpage sets it to the top through initAds.
  timers_.startCountdown();
  game.loadFun();
  game.GoFun();
  timers_.startScoreTick();
}

void GameLoader::NextLev_fun() {
  // This must come first: it clears tmc, without which m_load would return at once. ntmc survives
  // it, so slot 2 leads to 3, and after 5 nothing loads.
  unload();
  if (shell_.flags.ntmc < kSlots) m_load(shell_.flags.ntmc + 1);
}

void GameLoader::unload() {
  shell_.currentSWF->clip.remove();  // Its timers end with it.
  shell_.currentSWF = nullptr;
  shell_.tmc = 0;
  shell_.flags.leaveGame();
  timers_.hideCountdown();
  // currentSWF is null by now, so both switches go to on.
  soundPanel_.showSwitches();
}

}  // namespace fivedoors
