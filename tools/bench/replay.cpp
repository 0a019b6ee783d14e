#include "tools/bench/replay.h"

#include <fstream>
#include <iostream>
#include <map>
#include <ranges>
#include <span>
#include <sstream>

#include "app/app.h"
#include "platform/art_folder.h"
#include "platform/desktop.h"
#include "shell/ads.h"
#include "tools/bench/journey.h"
#include "tools/bench/measure.h"
#include "tools/bench/peak_memory.h"

namespace fivedoors::bench {
namespace {

constexpr Duration kFrame = Duration(1s) / 60;
constexpr Duration kSettling = 2s;
constexpr Duration kRest = 5s;

double processorTime() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

using Backdrop = decltype(Drawn::what);

struct Sight {
  std::string place;
  Backdrop backdrop;

  bool operator==(const Sight&) const = default;
};

/// The frontmost opaque picture that covers at least half of the stage.
Backdrop backdropOf(const Scene& scene) {
  const auto large = [](const Drawn& drawn) {
    const Picture* picture = pictureOf(drawn);
    const Rect seen = drawn.matrix(picture != nullptr ? picture->box : Rect()).intersection(kStageRect);
    return picture != nullptr && picture->opaque && drawn.alpha > 0 &&
           seen.width * seen.height >= kStageRect.width * kStageRect.height / 2;
  };
  const auto found = std::ranges::find_if(scene | std::views::reverse, large);
  return found != scene.rend() ? found->what : Backdrop();
}

class QuietDesktop : public Desktop {
 public:
  using Desktop::Desktop;
  void log(const std::string& /*line*/) override {}
  void openLink(const std::string& /*address*/) override {}
};

class Replay {
 public:
  explicit Replay(const std::filesystem::path& data)
      : desktop_({.art = library_.folder(), .data = data, .window = {.scale = 2}}, kSettings) {
    // A stray mouse or key would lead the app off the script.
    for (const auto event :
         {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_KEYDOWN, SDL_WINDOWEVENT}) {
      SDL_EventState(event, SDL_IGNORE);
    }
    desktop_.start(stage_);
  }

  void obey(const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    Point at;
    words >> verb >> at.x >> at.y;
    if (verb == "wait") wait(std::chrono::round<Duration>(at.x * 1ms));
    if (verb == "move") step([&] { stage_.move(at); });
    if (verb == "press" || verb == "tap") step([&] { stage_.press(at); });
    if (verb == "release" || verb == "tap") step([&] { stage_.release(at); });
    if (verb == "rest" && firstRound_) rest();
    if (verb == "finished") expectFinalPage();
    if (verb == "again") {
      result_.megabytesOnce = memory_.megabytes();
      firstRound_ = false;
      met_.clear();
    }
  }

  Replayed result() {
    result_.renderer = desktop_.window().rendererName();
    for (const auto& [place, time] : opens_) result_.opens[place].push_back(time);
    for (const auto& [place, time] : std::span(frames_).first(framesMeasured_)) {
      result_.frames[places_[place]].push_back(time);
    }
    result_.megabytesTwice = memory_.megabytes();
    return result_;
  }

 private:
  void wait(Duration time) {
    for (; time > 0s; time -= kFrame) step([&] { stage_.advance(std::min(time, kFrame)); });
  }

  // The scripts that `cause` sets off, and the picture that comes of them.
  void step(const Action& cause) {
    SDL_PumpEvents();
    double time = timeOf(cause);
    Scene scene;
    time += timeOf([&] { scene = stage_.scene(); });

    // A close-up opens twice: when it is tapped, and when its own backdrop first shows, which may be small
    // and faint at first, as it zooms in.
    const Sight sight{place(), backdropOf(scene)};
    const bool arrives = sight != std::exchange(sight_, sight);
    // Both rounds meet each view and close-up with a cold cache, so that they do the same work.
    const bool meets = inView() && arrives && std::ranges::count(met_, sight) == 0;
    if (meets) {
      desktop_.screen().forgetPictures();
      met_.push_back(sight);
    }
    const bool opens = meets && firstRound_;

    bool presented = false;
    time += timeOf([&] {
      presented = desktop_.screen().show(std::move(scene));
      if (presented) finishDrawing(desktop_.window().renderer());
    });
    if (opens) {
      opens_[sight.place] = std::max(opens_[sight.place], time);
    } else if (firstRound_ && presented && !arrives) {
      const auto [known, added] = placeNumbers_.try_emplace(sight.place, places_.size());
      if (added) places_.push_back(sight.place);
      if (framesMeasured_ == frames_.size()) throw std::runtime_error("there are too many frames to measure");
      frames_[framesMeasured_++] = {known->second, time};
    }
  }

  // The real main loop, in real time.
  void rest() {
    const Duration start = stage_.clock().now();
    const auto runUntil = [&](Duration end) {
      while (stage_.clock().now() < end) desktop_.turn(stage_);
    };
    runUntil(start + kSettling);
    memory_.pause(true);
    const double before = processorTime();
    const double time = timeOf([&] { runUntil(start + kSettling + kRest); });
    memory_.pause(false);
    const double percent = 100 * (processorTime() - before) / time;
    if (percent > result_.idlePercent)
      std::tie(result_.idlePercent, result_.idlePlace) = std::pair(percent, place());
    // Whole seconds leave every timer and animation in step with the rehearsal.
    stage_.advance(1s - (stage_.clock().now() - start) % 1s);
  }

  void expectFinalPage() const {
    const RoomGame* game = app_.launcher().currentSWF();
    if (game == nullptr || !game->onFinalPage())
      throw std::runtime_error("the replay went astray at " + place());
    std::cout << "  played game " << app_.launcher().slot() << (firstRound_ ? "" : " again") << std::endl;
  }

  bool inView() const {
    const RoomGame* game = app_.launcher().currentSWF();
    return game != nullptr && game->view() != nullptr;
  }

  std::string place() const {
    const Ads& launcher = app_.launcher();
    const RoomGame* game = launcher.currentSWF();
    if (game == nullptr) return "launcher, frame " + std::to_string(launcher.clip.frame());
    std::ostringstream name;
    name << "game " << launcher.slot() << ", " << game->clip.label();
    if (inView() && game->pageShows()) {
      name << ", page " << game->clip["panel"].frame();
    } else if (inView() && game->facts.TopCount != 0) {
      name << ", close-up " << game->facts.TopCount;
    }
    return name.str();
  }

  PeakMemory memory_;  // First, so that it sees all that the app takes.
  Library library_{artFolder()};
  QuietDesktop desktop_;
  App app_{desktop_, library_, kSettings};
  Stage& stage_ = app_.stage();

  bool firstRound_ = true;
  Sight sight_;
  std::vector<Sight> met_;  // In this round.
  std::map<std::string, double> opens_;
  // The times of the frames, by the number of their place. Their room is made at the start, so that the
  // benchmark's own records take the same memory in both rounds.
  static constexpr std::size_t kMostFrames = 1 << 16;
  std::vector<std::pair<std::size_t, double>> frames_ =
      std::vector<std::pair<std::size_t, double>>(kMostFrames);
  std::size_t framesMeasured_ = 0;
  std::map<std::string, std::size_t> placeNumbers_;
  std::vector<std::string> places_;
  Replayed result_;
};

}  // namespace

Replayed replay(const std::filesystem::path& script, const std::filesystem::path& data) {
  Replay replay(data);
  std::ifstream commands(script);
  for (std::string command; std::getline(commands, command);) replay.obey(command);
  return replay.result();
}

}  // namespace fivedoors::bench
