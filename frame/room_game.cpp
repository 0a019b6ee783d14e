// The document's pages, and its sounds.
#include "frame/room_game.h"

namespace fivedoors {

// `array` is the held list in the facts if the plan names one, and otherwise `ownArray_`, which is
// then enrolled below. `ownArray_` is declared later and so built later: at this point the
// reference may be bound, but the list not read.
RoomGame::RoomGame(Clip& document, const GamePlan& plan, StateHolder& facts, Launcher& launcher,
                   Device& device)
    : Behaviour(document),
      plan(plan),
      facts(facts),
      launcher(launcher),
      array(plan.heldList ? plan.heldList.in(facts) : ownArray_),
      device_(device) {
  if (!plan.heldList) enrol("array", &ownArray_, {});
  carry({{"backArray", List()},
         {"puzzlearry", List()},
         {"arr", List()},
         {"pFrame", {}},
         {"ksk", 0},
         {"objectTaken", 0},
         {"timerunss", 0},
         {"gesec", 0},
         {"sub", 0},
         {"mm", 0}});

  clip.onFrame("playpage", [this] { titlePage(); });
  for (const ViewFrame& view : plan.views) clip.onFrame(view.label, [this] { enterView(); });
  clip.onFrame("finalpages", [this] { finalPage(); });
}

void RoomGame::titlePage() {
  gametimeStart = gametimePause = timedeactive = gameStatus = false;
  mutStart = bg_mut = ef_mut = false;
  if (plan.hasTimerText) min = sec = "0";
  resetvaribl();

  clip["play_btn"].on(Event::press, "playNow1", [this] { playNow1(); });
  const bool saved = canResume();
  clip["loadbtn"].gotoAndStop(saved ? 1 : 2);
  clip["warning"].setVisible(saved);
  launcher.ListenerFun();
}

void RoomGame::playNow1() {
  playSound("Button");
  resetvaribl();
  facts.reset_fun();
  // A new game clears the stored record too, whether or not it could have been resumed.
  facts.so().clear();
  clip.gotoAndStop("instrcutionpage");
}

void RoomGame::finalPage() {
  device_.stopSounds();
  FinResetFun();
  EnabledFunc();
  // The score is written out before `resetvaribl` sets it to 0.
  clip["total_txt"].setText(std::to_string(score));
  resetvaribl();
  facts.reset_fun();
  launcher.ListenerFun();
  clip["again_btn"].on(Event::press, "RoomGame::playNow", [this] { playNow(); });
}

void RoomGame::playNow() { clip.gotoAndStop("playpage"); }

void RoomGame::resetvaribl() {
  once = false;
  score = 0;
  ans = 0;
  // A held list that lives in the facts is not emptied here. Starting a game and reaching the
  // final page call `reset_fun` as well.
  ownArray_.clear();
  onTheirWay.clear();
  if (plan.resetsSwitches) mutStart = bg_mut = ef_mut = false;
}

void RoomGame::FinResetFun() {
  gametimeStart = false;
  gameStatus = true;
  facts.so().clear();
  clip.cancel(tInt);
  device_.stopSounds();
}

void RoomGame::allremovedfuns() {
  FinResetFun();
  // `FinResetFun` cancels only the countdown, so the score tick is cancelled here.
  clip.cancel(gid);
  for (int object = 1; object <= plan.bar.total; ++object) pannals.icon(object).off(Event::press);
  for (const ArrowButton& button : plan.arrows.buttons) clip[button.name].off(button.event);
}

void RoomGame::playSound(std::string_view name) {
  if (!ef_mut && !name.empty()) device_.playEffect(name);
}

void RoomGame::BgonFun() {
  // It may be playing: switched on before the first view, or after a network loss too brief to stop it.
  if (device_.musicPlaying()) device_.stopSounds();
  device_.playMusic(plan.pack);
}

void RoomGame::later(Clip& closeUp, Duration delay, Action step, Action otherwise) {
  // The timer belongs to the document and not to the close-up, so `otherwise` can still run when
  // the close-up is gone. A changed visit number counts as gone too: 3 noted now and 4 found later
  // runs `otherwise`.
  clip.after(delay, [shown = ClipRef(closeUp), visit = closeUp.visit(), step = std::move(step),
                     otherwise = std::move(otherwise)] {
    const Action& next = shown && shown->visit() == visit ? step : otherwise;
    if (next) next();
  });
}

void RoomGame::holdInput(Clip& closeUp, Duration delay, Action step) {
  DisabledFunc();
  // Input comes back by a timer of its own, so a dropped step cannot leave the game locked. It is
  // set before the step's, because a step may turn input off again and the last call wins.
  clip.after(delay, [this] { EnabledFunc(); });
  later(closeUp, delay, std::move(step));
}

}  // namespace fivedoors
