/*
 * Runs the score tick and the countdown on the current game's clip, with their ids kept in the
 * game as gid and tInt. Both ticks ask playCounts before they change score or count, so a tick
 * that comes while play is held adds nothing. Whatever starts a timer needs a current game; stop
 * does without one.
 */
#include "shell/play_timers.h"

namespace fivedoors {

namespace {

constexpr Duration kTick = 1s;
constexpr int kScorePerTick = 7;

}  // namespace

void PlayTimers::start() {
  startScoreTick();
  startCountdown();
}

void PlayTimers::stop() {
  if (RoomGame* game = shell_.currentSWF) {
    game->clip.cancel(game->tInt);
    game->clip.cancel(game->gid);
  }
}

void PlayTimers::startScoreTick() {
  restart(shell_.currentSWF->gid, [this] { gametimer(); });
}

void PlayTimers::startCountdown() {
  restart(shell_.currentSWF->tInt, [this] { timerFun(); });
}

void PlayTimers::initAds() {
  shell_.currentSWF->timeCnt = RoomGame::kCountdownStart;
  startCountdown();
}

void PlayTimers::showCountdown() { shell_.root["countdown"].show(); }

void PlayTimers::hideCountdown() {
  shell_.root["SampTxt"].setText("");
  shell_.root["countdown"].hide();
}

void PlayTimers::timerFun() {
  RoomGame& game = *shell_.currentSWF;
  if (game.onFinalPage()) game.clip.cancel(game.tInt);
  if (!playCounts() || game.gameStatus) return;

  game.timeCnt -= 1;
  shell_.root["SampTxt"].setText(std::to_string(static_cast<int>(game.timeCnt)));
  // Zero ends nothing here: the count returns to kCountdownStart under a fresh timer.
  if (game.timeCnt <= 0) initAds();
}

// The score grows on through a game's ending, when the countdown already stands.
void PlayTimers::gametimer() {
  RoomGame& game = *shell_.currentSWF;
  wireButtons_();
  if (game.onFinalPage()) game.clip.cancel(game.gid);
  if (playCounts()) game.score += kScorePerTick;
}

bool PlayTimers::playCounts() const {
  return shell_.currentSWF->gametimeStart && !shell_.timedeactive && !shell_.gameInterPause &&
         !shell_.flags.Hint_clicked;
}

// The game owns its timers, so no tick outlives it.
void PlayTimers::restart(TimerId& timer, Action tick) {
  Clip& owner = shell_.currentSWF->clip;
  // Without this a second start would leave the old timer running with its id lost, and the score
  // would grow by 14 a second.
  owner.cancel(timer);
  timer = owner.every(kTick, std::move(tick));
}

}  // namespace fivedoors
