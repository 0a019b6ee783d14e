/*
 * Works out where a finger reaches a given clip, and passes touches and waits on to the stage
 * while recording them as text. Lookups by name walk the visible clips, filter them by path and
 * then probe points until one is answered by the right button. The Driver adds up successive waits
 * and writes them as one command ahead of the next pointer command, so the record can be replayed
 * in order.
 */
#include "tools/players/driver.h"

#include <sstream>

#include "app/app.h"
#include "shell/ads.h"

namespace fivedoors {
namespace {

constexpr int kSamplesEachWay = 12;

// No handler further in takes the tap first.
bool reachesFirst(const Clip& clip, Point point) {
  const std::vector<Clip*> hearers = clip.stage().hearers(point);
  // Hearers that are not buttons are skipped; the first button among them must be this clip.
  const auto button = std::ranges::find_if(hearers, &Clip::isButton);
  return button != hearers.end() && *button == &clip;
}

void collect(const Clip& parent, std::vector<Clip*>& clips) {
  for (const auto& child : parent.children()) {
    // A hidden clip hides everything inside it, so its children are not visited either.
    if (!child->visible()) continue;
    clips.push_back(child.get());
    collect(*child, clips);
  }
}

std::string textOf(double number) {
  std::ostringstream text;
  // The default of six digits would turn 1234567 into 1.23457e+06 and lose part of a long wait.
  text.precision(12);
  text << number;
  return text.str();
}

}  // namespace

std::optional<Point> tapPoint(const Clip& clip) {
  if (!clip.isButton() || !clip.showing()) return std::nullopt;
  const Rect box = clip.hitBox().intersection(kStageRect);
  if (box.empty()) return std::nullopt;

  // In square rings, from the middle outwards.
  for (int ring = 0; ring <= kSamplesEachWay; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // The top and bottom rows of a ring are walked in full, the others only at both ends. For
      // ring 2, row -2 tries columns -2 to 2, and row -1 tries just -2 and 2. Ring 0 takes the
      // step of 1, as a step of 0 would never end.
      for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
        // A box 100 wide is sampled every 4 units, up to 48 from its centre, so even the outermost
        // ring stays inside.
        const Point offset = Point{box.width * column, box.height * row} * (0.5 / (kSamplesEachWay + 0.5));
        const Point point{std::floor(box.centre().x + offset.x), std::floor(box.centre().y + offset.y)};
        if (reachesFirst(clip, point)) return point;
      }
    }
  }
  return std::nullopt;
}

std::vector<Clip*> showingClips(const Clip& top) {
  std::vector<Clip*> clips;
  collect(top, clips);
  return clips;
}

std::vector<Clip*> clipsNamed(const Clip& top, std::string_view name) {
  std::vector<Clip*> clips = showingClips(top);
  std::erase_if(clips, [=](const Clip* clip) {
    // The path is compared from a dot onwards: "mc.d3" matches "a.mc.d3" but not "lmc.d3".
    return clip->name() != name.substr(name.rfind('.') + 1) ||
           !('.' + clip->path()).ends_with('.' + std::string(name));
  });
  // Stable, so that clips at the same depth stay in back-to-front order.
  std::ranges::stable_sort(clips, {}, [](const Clip* clip) { return std::ranges::count(clip->path(), '.'); });
  return clips;
}

std::optional<Point> tapPoint(const Clip& top, std::string_view name) {
  for (const Clip* candidate : clipsNamed(top, name)) {
    if (const auto point = tapPoint(*candidate)) return point;
  }
  return std::nullopt;
}

void chooseGame(Driver& driver, int slot) {
  const Clip& root = driver.launcher.clip;
  const std::string door = "lmc.m" + std::to_string(slot);
  // A game that exists is not enough; the launcher must be unlocked too. The limit is 60 s of the
  // app's clock.
  for (Duration waited{}; driver.game() == nullptr || root.locked(); waited += 100ms) {
    if (waited > 60s) throw Stuck("the game does not load");
    for (const std::string& button : {std::string("play_btn"), std::string("next_btns"), door}) {
      if (const auto point = tapPoint(root, button)) driver.tap(*point);
    }
    driver.wait(100ms);
  }
}

Driver::Driver(App& app) : stage(app.stage()), launcher(app.launcher()) {}

RoomGame* Driver::game() const { return launcher.currentSWF(); }

void Driver::wait(Duration time) {
  waited_ += time;
  if (!watch) return stage.advance(time);
  // Advances from one due moment to the next, so that watch sees each. With moments due after 40
  // and 70 ms, a wait of 100 ms calls it three times.
  for (const Duration end = stage.clock().now() + time; stage.clock().now() < end; watch()) {
    stage.advance(std::min(end, stage.clock().nextDue().value_or(end)) - stage.clock().now());
  }
}

void Driver::press(Point point) {
  fingerDown_ = true;
  stage.press(point);
  note("press", point);
}

void Driver::move(Point point) {
  stage.move(point);
  note("move", point);
}

void Driver::release(Point point) {
  fingerDown_ = false;
  stage.release(point);
  note("release", point);
}

void Driver::tap(Point point) {
  fingerDown_ = false;
  stage.press(point);
  stage.release(point);
  // One note for both events, so watch is not called between press and release.
  note("tap", point);
}

void Driver::note(const char* verb, Point point) {
  // Puts the pending wait first: waits of 100 and 50 ms and a tap become "wait 150" and "tap 3 4".
  commands_ = takeCommands();
  commands_.push_back(std::string(verb) + ' ' + textOf(point.x) + ' ' + textOf(point.y));
  if (watch) watch();
}

std::vector<std::string> Driver::takeCommands() {
  const std::chrono::duration<double, std::milli> waited = std::exchange(waited_, {});
  if (waited.count() > 0) commands_.push_back("wait " + textOf(waited.count()));
  return std::exchange(commands_, {});
}

}  // namespace fivedoors
