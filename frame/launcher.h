#pragma once

#include <functional>

namespace fivedoors {

class Clip;
class RoomGame;

/// All that a game knows of the launcher.
class Launcher {
 public:
  virtual ~Launcher() = default;

  /// Wires those of the launcher's buttons that the game's frame holds.
  virtual void ListenerFun() = 0;
  /// Opens the maker's page.
  virtual void morebtn_fun() = 0;
};

/// Creates a game's document in the container, standing on its blank frame 1.
using GameMaker = std::function<RoomGame&(Clip& container, Launcher& launcher)>;

}  // namespace fivedoors
