// The computer in the study: a bee is steered through hedges and thorns to an apple, against the clock.
#include <array>

#include "games/game1/views.h"
#include "stage/stage.h"

namespace fivedoors::game1 {
namespace {

constexpr int kFastUnder = 60;  // Seconds.
constexpr double kStride = 2;
constexpr int kSegments = 29;
constexpr int kLightsPerStep = 2;
constexpr Duration kResultDelay = 400ms;

/// A button, and the walls that stop the marker in its direction and in no other.
struct Direction {
  std::string_view button;
  Point heading;
  std::string_view wallStem;
  int walls;
};
constexpr std::array<Direction, 4> kDirections{{
    {"m1", {0, -1}, "u", 5},
    {"m2", {1, 0}, "r", 6},
    {"m3", {0, 1}, "d", 5},
    {"m4", {-1, 0}, "l", 6},
}};

/// The corners of the way, from the farthest back to the start.
constexpr std::array<std::string_view, 7> kWayBack{"t14", "t11", "t6", "t7", "t4", "t5", "t2"};

/// Thorns carry the marker through their own waypoints, and from the corner `joins` along the way back.
struct Trap {
  std::vector<std::string_view> clips;
  std::vector<std::string_view> via;
  std::string_view joins;
  Duration time;
  bool deafensBoard = false;  ///< From then on only a release on one of the board's clips ends a hold.
};
const std::vector<Trap> kTraps{
    {{"e1", "e2"}, {}, "t2", 1s},         {{"e3"}, {"t8"}, "t5", 4s},
    {{"e5"}, {}, "t4", 4s, true},         {{"e9"}, {"y1"}, "t7", 4s},
    {{"e7"}, {}, "t6", 6s, true},         {{"e6"}, {"t9"}, "t7", 6s, true},
    {{"e10"}, {"t9"}, "t7", 6s},          {{"r3"}, {"t10"}, "t11", 8s},
    {{"u4"}, {"y2"}, "t14", 8s},          {{"r5"}, {"y3"}, "t11", 10s},
    {{"l3", "d4"}, {"t13"}, "t14", 10s},  {{"l5"}, {"t15"}, "t14", 10s},
    {{"r4"}, {"y6", "t13"}, "t14", 10s},  {{"u5", "l4"}, {"t16"}, "t14", 10s},
    {{"r6"}, {"t17", "t15"}, "t14", 10s},
};

/// The lights that run on ahead of the marker.
const std::vector<std::pair<std::string_view, ChainStep::Plan>> kChains{
    {"a1", {.trigger = 6, .starts = "e1"}},
    {"a4", {.trigger = 6, .starts = "a5"}},
    {"a8", {.trigger = 6, .starts = "w1"}},
    {"w1", {.trigger = 6, .starts = "w2"}},
    {"a9", {.trigger = 6, .starts = "c1"}},
    {"c1", {.trigger = 5, .starts = "c2"}},
    {"a16", {.trigger = 6, .starts = "b1"}},
    {"b1", {.trigger = 4, .starts = "b2"}},
    {"b2", {.trigger = 4, .starts = "b3"}},
    {"a27", {.inputOff = 2, .inputOn = 5, .trigger = 6, .starts = "a28"}},
    {"a28", {.inputOff = 2, .inputOn = 5, .trigger = 6, .starts = "a29"}},
};
constexpr std::array kOtherLights{"e1", "e2", "e3", "e4", "e5", "e6", "e7", "b1",
                                  "b2", "b3", "c1", "c2", "c3", "w1", "w2"};

/// Boots once, holds the board `mc`, and keeps its time.
class Monitor : public Kind {
 public:
  explicit Monitor(Clip& owner) : Kind(owner) {
    Reveal{.inputOff = 2, .inputOn = 125, .last = "a3"}.script(clip, game);
    clip.onFrame(1, [this] { switchOn(); });
    // The game may have been saved between the goal and its result.
    clip.onFrame("a4", [this] { game.set(&MyVar1::smileknow); });
  }

  /// Starts the clock.
  void cc() {
    clip.every(1s, [this] { gametimer(); });
  }
  int seconds() const { return timerunssa_; }
  Clip& clockText() const { return clip["timer1_txt"]; }

 private:
  void switchOn() {
    if (game.holds(&MyVar1::puz)) return clip.gotoAndStop("a4");
    if (game.holds(&MyVar1::pendrive_hit1)) return clip.gotoAndStop("a3");
    game.set(&MyVar1::pendrive_hit1);
    clip.gotoAndPlay(2);
  }

  void gametimer() {
    ++timerunssa_;
    const auto padded = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    clockText().setText(padded(timerunssa_ / 60) + ":" + padded(timerunssa_ % 60));
  }

  int timerunssa_ = 0;
};

class MazePuzzle : public Kind {
 public:
  explicit MazePuzzle(Clip& owner) : Kind(owner), monitor_(owner.nearest<Monitor>()) {
    clip.onFrame(kStart, [this] { clip["startt"].on(Event::click, "start", [this] { start(); }); });
    clip.onFrame(kPlay, [this] { setUp(); });
    clip.onFrame(kAgain, [this] { clip.gotoAndStop(kPlay); });
    clip.onFrame(kFast, [this] { game.set(&MyVar1::smileknow); });
    clip.onFrame(kSlow, [this] { game.set(&MyVar1::smknow); });
  }

 private:
  enum Screen : int { kStart = 1, kPlay, kAgain, kFast, kSlow };

  Clip& marker() const { return clip["ss"]; }

  void start() {
    monitor_.cc();
    clip.gotoAndStop(kPlay);
    if (clip.frame() != kPlay) return;
    for (const auto& [light, plan] : kChains) clip[light].add<ChainStep>(plan);
  }

  void setUp() {
    // The first finish is final.
    if (game.holds(&MyVar1::puz2)) return clip.gotoAndStop(kSlow);
    if (game.holds(&MyVar1::puz1)) return clip.gotoAndStop(kFast);

    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      clip[kDirections[i].button].on(Event::press, "hold", [=, this] { hold(i); });
    }
    for (int number = 1; number <= kSegments; ++number) clip.child("a", number).gotoAndStop(1);
    for (const char* light : kOtherLights) clip[light].gotoAndStop(1);
  }

  void hold(std::size_t direction) {
    held_ = direction;
    clip.on(Event::release, "up", [this] { up(); });
    clip.on(Event::frame, "enterfun", [this] { enterfun(); });
  }

  void up() {
    const Clip& target = *clip.stage().target();
    const bool onBareBoard = target.parent() == &clip && target.name().empty();
    if (!deaf_ || !onBareBoard) endHold();
  }

  void endHold() {
    blocked_ = {};
    hitted_ = {};
    clip.off(Event::release);
    clip.off(Event::frame);
  }

  /// One step of a hold.
  void enterfun() {
    lightSegments();
    latchWalls();
    if (carries_ == 0 && !blocked_[held_]) {
      marker().moveTo(marker().position() + kDirections[held_].heading * kStride);
    }
    callfun();
    if (marker().overlaps(clip["mm"])) finish();
  }

  void lightSegments() {
    for (int number = 1, lit = 0; number <= kSegments && lit < kLightsPerStep; ++number) {
      Clip& segment = clip.child("a", number);
      if (!marker().overlaps(segment) || std::exchange(hitted_[number - 1], true)) continue;
      segment.gotoAndPlay(2);
      ++lit;
    }
  }

  void latchWalls() {
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      for (int number = 1; number <= kDirections[i].walls; ++number) {
        if (marker().overlaps(clip.child(kDirections[i].wallStem, number))) blocked_[i] = true;
      }
    }
  }

  /// Springs the first trap that the marker touches.
  void callfun() {
    const auto trap = std::ranges::find_if(kTraps, [this](const Trap& t) {
      return std::ranges::any_of(t.clips, [this](auto name) { return marker().overlaps(clip[name]); });
    });
    if (trap != kTraps.end()) carry(*trap);
  }

  void carry(const Trap& trap) {
    std::vector<std::string_view> waypoints = trap.via;
    waypoints.insert(waypoints.end(), std::ranges::find(kWayBack, trap.joins), kWayBack.end());
    std::vector<Point> route;
    for (const std::string_view name : waypoints) route.push_back(clip[name].position());

    game.DisabledFunc();
    deaf_ = deaf_ || trap.deafensBoard;
    ++carries_;
    marker().gotoAndStop(2);
    marker().tween({.route = route, .time = trap.time}, [this] { endFun(); });
  }

  /// The end of a carry.
  void endFun() {
    --carries_;
    marker().gotoAndStop(1);
    game.EnabledFunc();
    endHold();
    clip.gotoAndStop(kAgain);
  }

  void finish() {
    for (const Direction& direction : kDirections) clip[direction.button].off(Event::press);
    monitor_.clockText().hide();
    endHold();
    clip["tt"].gotoAndPlay(2);

    const bool fast = monitor_.seconds() < kFastUnder;
    if (fast) game.set(&MyVar1::puz);
    game.set(fast ? &MyVar1::puz1 : &MyVar1::puz2);
    game.later(
        clip, kResultDelay, [=, this] { clip.gotoAndStop(fast ? kFast : kSlow); },
        [fast, &game = game] { game.set(fast ? &MyVar1::smileknow : &MyVar1::smknow); });
  }

  Monitor& monitor_;
  std::size_t held_ = 0;
  std::array<bool, kDirections.size()> blocked_{};  // Once a wall is touched, until the hold ends.
  std::array<bool, kSegments> hitted_{};            // Lit during this hold.
  int carries_ = 0;                                 // Each step in the thorns starts another.
  bool deaf_ = false;
};

}  // namespace

void castMaze(vorn1& game) {
  game.clip.cast<Monitor>("maze-monitor");
  game.clip.cast<MazePuzzle>("maze-board");
}

}  // namespace fivedoors::game1
