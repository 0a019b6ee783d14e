#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/bar.h"
#include "frame/game_plan.h"
#include "frame/launcher.h"
#include "frame/state_holder.h"
#include "stage/clip.h"
#include "stage/device.h"

namespace fivedoors {

/// A game's document: its pages, views, inventory, sounds and saved progress. `vorn1` to `vorn5` add what
/// differs.
///
/// Its frames are a blank one, the title page, the instruction page, the views and the final page.
class RoomGame : public Behaviour, public Fields {
 public:
  static constexpr int kTitlePage = 2;
  static constexpr int kFirstView = 4;
  static constexpr double kCountdownStart = 480;

  RoomGame(Clip& document, const GamePlan& plan, StateHolder& facts, Launcher& launcher, Device& device);

  const GamePlan& plan;
  StateHolder& facts;
  Launcher& launcher;

  // The state of play, which the launcher reads and writes.

  /// The first view of this play-through has been set up; only then is there anything to save.
  bool once = false;
  bool gametimeStart = false;
  bool gametimePause = false;  ///< The sound panel is open.
  bool timedeactive = false;   ///< The app went to the background during play.
  bool mutStart = false;       ///< The sound panel is moving.
  bool bg_mut = false;
  bool ef_mut = false;
  TimerId tInt{};                  ///< The countdown.
  TimerId gid{};                   ///< The score tick.
  SAVED(bool, gameStatus, false);  ///< The game is finished.
  SAVED(double, timeCnt, 0);
  SAVED(int, score, 0);
  std::vector<int>& array;  ///< The held objects, newest first.
  SAVED(List, clueArr, "");

  // Input, sound and facts.

  /// A switch, not a count: the last call wins.
  void EnabledFunc() { clip.setLocked(false); }
  void DisabledFunc() { clip.setLocked(true); }
  /// An empty name plays nothing.
  void playSound(std::string_view name);
  void BgonFun();
  bool holds(const Condition& condition) const { return condition.holdsIn(facts); }
  void set(Flag flag) { flag.in(facts) = true; }

  /// Runs `step` after the delay if `closeUp` still stands on the frame that it shows now, and else
  /// `otherwise`. So a step never brings back what the player has closed, and what must follow still does.
  void later(Clip& closeUp, Duration delay, Action step, Action otherwise = {});
  /// As `later`, with input off meanwhile. It comes back whether or not the step runs.
  void holdInput(Clip& closeUp, Duration delay, Action step = {});

  // Pages.

  bool onFinalPage() const { return clip.label() == "finalpages"; }
  /// Ends play and unwires the icons and arrows, at the end of an ending.
  void allremovedfuns();

  // Views.

  /// Null on a page.
  const ViewFrame* view() const;
  /// Those that have an open route from this view.
  void showArrows();
  void hideArrows();
  /// Withdraws a close-up from hotspot list 1, 2, ... for good.
  void MarrSpliceFun(int list, int hotspot);

  // The inventory.

  Bar pannals{clip, plan.bar, array};

  /// Takes a tapped pickup out of the scene and its object into the bar; `gone` follows when it has vanished.
  virtual void pickUp(Clip& pickup, int object, Action gone) = 0;
  /// Puts the object first in the bar, with this game's animation.
  void subtakeInv(int object);
  /// Uses up the selected object.
  void coomonremo();
  /// Uses up an object whether or not it is selected.
  virtual void fixedConsume(int object);
  /// Deselects everything and blanks the name.
  void panMdFun();
  /// Null if the object does not stack.
  const StackCounter* stackOf(int object) const;
  /// Uses units of a stack. Its icon leaves the bar with the last.
  virtual void spend(int object, int units);

  // The examine panel.

  bool pageShows() const { return clip["panel"].frame() != 1; }
  /// Closes the page.
  virtual void btncloserfuns();

  // The progress record.

  /// What `saveFun` would write now.
  Record progressRecord() const;
  void saveFun();
  void loadFun();
  void GoFun();

 protected:
  /// Whether a tap on an arrow with a route may move now.
  virtual bool mayLeave(Arrow) { return true; }
  /// The animation of a take. Input is off when it starts, and it turns it on again.
  virtual void animateTake(int object) = 0;
  /// Shows that one more unit of a held stack has come. It has been counted.
  virtual void subtakeInv1(int object);
  /// Lays the bar out after a take or a use.
  virtual void funloop();
  virtual void openPage(const ExaminePage& page);

  /// Counts a unit if the object stacks, and tells whether it needs an icon of its own.
  bool count(int object);
  /// `subtakeInv`, or `subtakeInv1` for a further unit.
  void receive(int object, bool isNew);
  /// Writes the stacks' counts on their icons.
  void same_obj_funs();
  /// The start of a take in which the icon spins into its slot: all is in place, the new icon too small to
  /// see.
  void prepareSpin(int object, const Glow& blow);
  void spinIn(int object, Duration time, Action done);
  void shutPanel();

  /// Taken from the scene and not yet in the bar. A record written meanwhile counts them as held.
  std::vector<int> onTheirWay;

 private:
  void titlePage();
  void playNow1();
  void finalPage();
  void playNow();
  void resetvaribl();
  void FinResetFun();

  void enterView();
  void coomonfunscalls();
  void tapArrow(const ArrowButton& button);
  const ArrowRoute* routeOf(Arrow arrow) const;

  void inventrys();
  void pannalscontentclicks(int object);
  void turnPage(int by);

  bool canResume() const;
  std::optional<std::string> faultInRecord() const;

  Device& device_;
  std::vector<int> ownArray_;
  SAVED(int, ans, 0);  // The icon tapped last.
  SAVED(std::optional<std::string>, min);
  SAVED(std::optional<std::string>, sec);
};

}  // namespace fivedoors
