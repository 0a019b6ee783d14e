#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/room_game.h"
#include "stage/stage.h"

namespace fivedoors {

class Ads;
class App;

/// A player cannot go on.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A whole-numbered point at which a tap now reaches a handler of the clip, as near its middle as can be.
std::optional<Point> tapPoint(const Clip& clip);

/// The clips in `top` that show, from back to front.
std::vector<Clip*> showingClips(const Clip& top);

/// Those of them that have this name, outermost first. A name may be the end of a path: "w1", "mc.d3".
std::vector<Clip*> clipsNamed(const Clip& top, std::string_view name);

/// Where a tap reaches some clip of that name.
std::optional<Point> tapPoint(const Clip& top, std::string_view name);

/// The only two ways to act on an app that a player has: the pointer, and waiting.
class Driver {
 public:
  explicit Driver(App& app);

  Stage& stage;
  Ads& launcher;
  /// Null while no game is shown.
  RoomGame* game() const;

  void wait(Duration time);
  void press(Point point);
  void move(Point point);
  void release(Point point);
  void tap(Point point);
  bool fingerDown() const { return fingerDown_; }

  /// The commands given since the last call, as the drive tool reads them.
  std::vector<std::string> takeCommands();
  /// Called after each pointer event, and after each moment of a wait at which anything happens.
  std::function<void()> watch;

 private:
  void note(const char* verb, Point point);

  std::vector<std::string> commands_;
  Duration waited_{};  // Since the last command that was noted.
  bool fingerDown_ = false;
};

/// From any of the launcher's own screens to the title page of a game.
void chooseGame(Driver& driver, int slot);

}  // namespace fivedoors
