#include "games/game4/maze_panel.h"

#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

struct CutPoint {
  std::string_view symbol;
  Flag cut;
  int inputOn;
};

constexpr std::array<CutPoint, 4> kCutPoints{{{"cut-point-1", &MyVar4::cutter1_hit, 31},
                                              {"cut-point-2", &MyVar4::cutter2_hit, 28},
                                              {"cut-point-3", &MyVar4::cutter3_hit, 23},
                                              {"cut-point-4", &MyVar4::cutter4_hit, 18}}};

/// The four wires. The cutter is out of the bar during each cut, and is used up with the last.
class CutPoints : public Task {
 public:
  explicit CutPoints(Clip& panel) : Task(panel, CloseUp::kOpen, &MyVar4::cutter_hit, {.last = "a6"}, {}) {
    for (const CutPoint& point : kCutPoints) {
      panel.cast(point.symbol, [this, &point](Clip& wire) { castWire(wire, point); });
    }
    // The close-up can be closed just before a cut reports its end.
    panel.onFrame(CloseUp::kInView, [this] { cutter().show(); });
  }

 private:
  Clip& cutter() const { return game.pannals.icon(Object::cutter); }

  // Each wire arms itself.
  void arm() override {}

  void castWire(Clip& wire, const CutPoint& point) {
    wire.add<ItemSpot>({.object = Object::cutter,
                        .used = point.cut,
                        .keepsObject = true,
                        .reveal = {.inputOff = 2, .inputOn = point.inputOn, .last = "a3"},
                        .also = {.then = [this] { cutter().hide(); }}});
    wire.onFrame("a3", [this] { callfun(); });
  }

  void callfun() {
    const auto isCut = [this](const CutPoint& point) { return game.holds(point.cut); };
    if (!std::ranges::all_of(kCutPoints, isCut)) return cutter().show();
    game.fixedConsume(Object::cutter);
    succeed();
  }
};

/// Two blocks that a held button moves together, each until it meets a wall or the other.
class MazePuzzle : public Task {
 public:
  explicit MazePuzzle(Clip& panel)
      : Task(panel, "a5", &MyVar4::puz1, {.last = "a3"}, uncovers(panel, "maze")) {}

 private:
  static constexpr double kStride = 10;
  /// Of the buttons `s1` to `s4`.
  static constexpr std::array<Point, 4> kSteps{{{0, -kStride}, {kStride, 0}, {-kStride, 0}, {0, kStride}}};

  Clip& block(int number) const { return clip.child("m", number); }

  void arm() override {
    game.later(clip, 100ms, [this] { block(1).gotoAndStop(2); });
    game.later(clip, 200ms, [this] {
      for (int number = 1; const Point step : kSteps) {
        listen(clip.child("s", number++), Event::press, [=, this] { start(step); });
      }
      listen(clip, Event::release, [this] { halt(); });
    });
  }

  // The steps hang on the walls, so that they end when the maze is no longer shown.
  void start(Point step) {
    step_ = step;
    moving_ = {true, true};
    clip["lineway"].on(Event::frame, "step", [this] { stepBoth(); });
  }

  void halt() { clip["lineway"].off(Event::frame); }

  void stepBoth() {
    auto& [first, second] = moving_;
    if (first) first = advance(block(1));
    if (second) {
      second = advance(block(2));
      if (onTheirMarks()) return succeed();
    }
    if (!first && !second) halt();
  }

  /// False if something is in the way.
  bool advance(Clip& mover) const {
    const Point before = mover.position();
    mover.moveTo(before + step_);
    const bool blocked = mover["hit"].touches(clip["lineway.hit"]) || block(1).overlaps(block(2));
    if (blocked) mover.moveTo(before);
    return !blocked;
  }

  bool onTheirMarks() const {
    return clip["m2.dd"].touches(clip["round1.dd"]) && clip["m1.dd"].overlaps(clip["round2.dd"]);
  }

  Point step_;
  std::array<bool, 2> moving_{};
};

}  // namespace

void castMazePanel(vorn4& game) {
  for (const CutPoint& point : kCutPoints) {
    game.clip.cast<StagedLook>(std::string(point.symbol) + "-look", {.stages = {point.cut}});
  }
  game.clip.cast<StagedLook>("maze-panel-look", {.stages = {&MyVar4::cutter_hit, &MyVar4::click2,
                                                            &MyVar4::puz1, &MyVar4::crowbar_taken}});
  game.clip.cast("maze-panel", [](Clip& panel) {
    panel.add<CutPoints>();
    panel.add<TapReveal>({.frame = "a6",
                          .target = "cc",
                          .opened = &MyVar4::click2,
                          .reveal = {.last = "a5"},
                          .also = uncovers(panel, "cover")});
    panel.add<MazePuzzle>();
    offers(panel, {"crowbar", Object::crowbar, &MyVar4::crowbar_taken});
  });
}

}  // namespace fivedoors::game4
