/*
 * Plays a game to its end by carrying out steps through the pointer alone. solve and solveUpTo
 * first bring the game into play, then take the steps in order; play goes to a step's place, runs
 * its action and checks its flag. Moves are built on tap, which finds a reachable point, taps it
 * and waits in settle until the game rests. Whatever cannot be done throws Stuck, and play adds
 * the step's name to the message.
 */
#include "tools/players/player.h"

#include "frame/kinds/zoom_chooser.h"
#include "shell/ads.h"
#include "tools/players/search.h"

namespace fivedoors {
namespace {

constexpr Duration kGlance = 50ms;
constexpr Duration kPatience = 120s;
// Bounds two loops. backOut needs its last pass to find nothing left to close, so it manages 7
// levels and throws after an eighth tap.
constexpr int kDeepestNesting = 8;

// Whatever leads one level out, innermost first.
constexpr std::array<std::string_view, 5> kWaysOut{"panel.btn", "ftn", "ff", "Down_btn", "cls"};
// The answers to the launcher's dialogs that lead back into play.
constexpr std::array<std::string_view, 3> kWaysBack{"vidNo_Btn", "mute_bg.cls", "hmeno_Btn"};

RoomGame& shownGame(const Driver& driver) {
  if (driver.game() == nullptr) throw Stuck("no game is shown");
  return *driver.game();
}

}  // namespace

Player::Player(Driver& driver) : driver(driver), game(shownGame(driver)) {}

// Solving.

Steps Player::steps() {
  constexpr std::array kGames{game1::steps, game2::steps, game3::steps, game4::steps, game5::steps};
  // Slots count from 1 and the array from 0. A slot outside 1 to 5 makes at throw
  // std::out_of_range.
  return kGames.at(driver.launcher.slot() - 1)(*this);
}

bool Player::solve(int most) {
  enterPlay();
  for (const Step& step : steps()) {
    if (game.onFinalPage()) break;
    if (game.holds(step.done)) continue;
    // Counted after the check for finished steps, so skipped ones cost nothing. With most at 2 and
    // three steps open, two are played and the third returns false.
    if (most-- == 0) return false;
    play(step);
  }
  if (!game.onFinalPage()) throw Stuck("every step is done, but the game has not ended");
  return true;
}

void Player::solveUpTo(std::string_view name) {
  enterPlay();
  for (const Step& step : steps()) {
    // Compared before playing, so the named step itself is left undone. An unknown name is noticed
    // only after all steps have been played.
    if (step.name == name) return;
    if (!game.holds(step.done)) play(step);
  }
  throw Stuck("there is no step " + std::string(name));
}

void Player::play(const Step& step) try {
  // The final page counts as success for any step, since the game may end before the flag can be
  // seen.
  const auto achieved = [&] { return game.onFinalPage() || game.holds(step.done); };
  go(step.where);
  // Arriving can be enough, which is what the steps made by looking rely on: their action is
  // empty.
  if (achieved()) return;
  step.play();
  settle();
  if (!achieved()) throw Stuck("it had no effect");
} catch (const Stuck& stuck) {
  throw Stuck("step " + step.name + ": " + stuck.what());
}

void Player::enterPlay() {
  if (driver.fingerDown()) {
    // Lifted where it is, which ends a hold or a drag, unless that would be a click.
    const std::vector<Clip*> under = driver.stage.hearers(driver.stage.pointer());
    // If something under the pointer handles clicks, the finger is lifted at -1, -1, off the
    // stage, so that entering play does not set off a click.
    const bool clicks =
        std::ranges::any_of(under, [](const Clip* clip) { return clip->handles(Event::click); });
    driver.release(clicks ? Point{-1, -1} : driver.stage.pointer());
  }
  for (int dialogs = 0; dialogs < kDeepestNesting; ++dialogs) {
    while (driver.launcher.clip.locked()) driver.wait(kGlance);
    // none_of stops at the first name that could be tapped, so a pass closes one dialog at most
    // and then waits for the launcher again.
    if (std::ranges::none_of(kWaysBack, [this](auto name) { return tapIfThere(driver.launcher.clip, name); }))
      break;
  }
  settle();
  if (game.clip.frame() == RoomGame::kTitlePage) tap(pointOf("loadbtn") ? "loadbtn" : "play_btn");
  if (game.clip.label() == "instrcutionpage") tap("next_btns");
  backOut();
}

// Moves.

void Player::settle() {
  // Time is counted in game waits of 50 ms, and the loop gives up once more than 120 s have
  // passed.
  for (Duration waited{}; game.clip.busy(); waited += kGlance) {
    if (waited > kPatience) throw Stuck("the game never comes to rest");
    driver.wait(kGlance);
  }
  if (game.clip.locked()) throw Stuck("input is left off");
}

void Player::backOut() {
  for (int level = 0; level < kDeepestNesting; ++level) {
    settle();
    // One tap per pass, on the first name in kWaysOut that is reachable. The settle above lets
    // that level close before the next is looked for.
    if (std::ranges::none_of(kWaysOut, [this](auto name) { return tapIfThere(game.clip, name); })) return;
  }
  throw Stuck("cannot back out");
}

void Player::go(const Where& where) {
  settle();
  if (game.onFinalPage()) return;
  if (where.page != 0) {
    // The object must have a page in the plan, because the result of the search is used unchecked.
    const auto page = std::ranges::find(game.plan.panel.pages, where.page, &ExaminePage::object);
    if (game.clip["panel"].frame() == page->frame) return;
    backOut();
    tapIcon(where.page);
    return;
  }

  const bool there = game.clip.label() == where.view && !game.pageShows();
  // An open close-up is kept only if it is the wanted one. A where with slot 0 goes through
  // backOut even when its view is showing.
  if (there && where.slot != 0 && game.facts.TopCount == where.slot) return;
  backOut();
  goTo(where.view);
  if (where.slot == 0 || game.onFinalPage()) return;

  const ZoomChooser& chooser = behaviour<ZoomChooser>();
  // Choosers with hotspots are opened through their d children, the others through their m
  // children.
  const bool hasZones = chooser.clip.as<HotspotChooser>() != nullptr;
  const auto point = tapPoint(chooser.clip.child(hasZones ? "d" : "m", where.slot));
  if (!point)
    throw Stuck("slot " + std::to_string(where.slot) + " of " + std::string(where.view) + " does not open");
  driver.tap(*point);
  settle();
}

void Player::goTo(std::string_view view) {
  if (game.onFinalPage()) return;
  if (game.view() == nullptr || std::ranges::count(game.plan.views, view, &ViewFrame::label) == 0) {
    throw Stuck("no way leads to " + std::string(view));
  }
  const auto routes = [this](std::string_view from, auto offer) {
    for (const ArrowRoute& route : std::ranges::find(game.plan.views, from, &ViewFrame::label)->routes) {
      // Arrows whose gate is shut are not offered, so the search finds only ways that are open
      // now. If the view is already showing, the way is empty and nothing is tapped.
      if (game.holds(route.gate)) offer(route.arrow, route.target);
    }
  };
  const auto way = shortestWay<Arrow>(game.clip.label(), routes, [=](auto label) { return label == view; });
  if (!way) throw Stuck("no way leads to " + std::string(view));
  for (const Arrow arrow : *way) {
    if (!game.onFinalPage())
      tap(std::ranges::find(game.plan.arrows.buttons, arrow, &ArrowButton::arrow)->name);
  }
}

void Player::tap(std::string_view name) {
  if (!tapIfThere(game.clip, name)) throw Stuck("no tap reaches " + std::string(name));
  settle();
}

bool Player::tapIfThere(const Clip& top, std::string_view name) {
  const std::optional<Point> point = tapPoint(top, name);
  if (point) driver.tap(*point);
  return point.has_value();
}

void Player::select(int object) {
  if (!game.pannals.selected(object)) tapIcon(object);
}

void Player::tapIcon(int object) {
  constexpr int kSlotsOnAPage = 5;
  const Bar& bar = game.pannals;
  if (!bar.holds(object)) throw Stuck("object " + std::to_string(object) + " is not held");

  // Read off the icon's place, since a bar can have a gap.
  const BarPlan::Paging& paging = game.plan.bar.paging;
  const double along = (bar.icon(object).position() - bar.anchor(0).position()).length();
  // Rounding to a slot before dividing keeps an icon just short of a page border on the right
  // page: at 0.998 of a step, 4.99 rounds to slot 5, which is page 1, where cutting off directly
  // would give 0.
  const int page = static_cast<int>(std::lround(along / paging.step * kSlotsOnAPage)) / kSlotsOnAPage;
  for (int turns = page - bar.page(); turns != 0; turns += turns > 0 ? -1 : 1) {
    tap(turns > 0 ? paging.forward : paging.back);
  }
  tap(bar.icon(object).name());
}

void Player::apply(int object, std::string_view target) {
  select(object);
  tap(target);
}

void Player::setDials(const std::vector<int>& targets, std::string_view stem) {
  std::vector<std::pair<std::string, int>> turns;
  // All tap counts are read before the first tap, so a tap cannot alter the later ones. A dial on
  // frame 3 with target 8 gets 5 taps.
  for (const int target : targets) {
    const std::string dial = std::string(stem) + std::to_string(turns.size() + 1);
    turns.emplace_back(dial, target - clip(dial).frame());
  }
  for (const auto& [dial, taps] : turns) {
    for (int i = 0; i < taps; ++i) tap(dial);
  }
}

std::vector<std::pair<int, int>> Player::slidesToGoal() const {
  const SlidePuzzle& puzzle = behaviour<SlidePuzzle>();
  const SlideRules& rules = puzzle.rules();
  const auto slides = [&](const SlideRules::Board& board, auto offer) {
    for (int from = 1; from <= std::ssize(board); ++from) {
      for (const int to : rules.neighbours[from - 1]) {
        if (!rules.canSlide(board, from, to)) continue;
        SlideRules::Board next = board;
        // Cells count from 1 and the board from 0. The search works on copies, so the puzzle
        // itself stays as it is.
        std::swap(next[from - 1], next[to - 1]);
        offer({from, to}, next);
      }
    }
  };
  const auto way =
      shortestWay<std::pair<int, int>>(puzzle.board(), slides, [&](auto& b) { return rules.solved(b); });
  if (!way) throw Stuck("the tiles cannot reach their goal");
  return *way;
}

// Eyes.

Clip& Player::clip(std::string_view name) const {
  // Searched from the back: the open page first, then the open close-up, then the whole game. A w1
  // in the close-up thus wins over one elsewhere.
  std::vector<const Clip*> places{&game.clip};
  if (game.facts.TopCount != 0)
    places.push_back(&behaviour<ZoomChooser>().clip.child("m", game.facts.TopCount));
  if (game.view() != nullptr && game.pageShows()) places.push_back(&game.clip["panel"]);
  for (; !places.empty(); places.pop_back()) {
    if (const auto clips = clipsNamed(*places.back(), name); !clips.empty()) return *clips.front();
  }
  throw Stuck(std::string(name) + " is not shown");
}

// Steps.

Step Player::doing(Flag done, const Where& where, Action play) const {
  // The flag's key becomes the step's name, which is what solveUpTo compares.
  return {game.facts.keyOf(&done.in(game.facts)), done, where, std::move(play)};
}

Step Player::tapping(Flag done, const Where& where, std::string_view name) {
  // Copies the view of the name, not its text, so the text must last until the step is played.
  return doing(done, where, [=, this] { tap(name); });
}

Step Player::applying(Flag used, const Where& where, int object, std::string_view target) {
  return doing(used, where, [=, this] { apply(object, target); });
}

Step Player::dialling(Flag solved, const Where& where, std::vector<int> targets, std::string_view cover) {
  return doing(solved, where, [=, this] {
    // Tapped without looking first, so a cover that is not there makes the step throw.
    if (!cover.empty()) tap(cover);
    setDials(targets);
  });
}

}  // namespace fivedoors
