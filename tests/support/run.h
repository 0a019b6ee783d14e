#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "platform/headless_device.h"
#include "tests/support/scratch_folder.h"
#include "tools/players/player.h"

namespace fivedoors {

/// The baked art, read once for all tests of a program.
Library& realArt();

/// One run of the real app, without a window, from its splash on. Destroying it is a kill.
struct AppRun {
  explicit AppRun(const std::filesystem::path& data, const std::string& processor = "ARM",
                  const Settings& settings = {}, unsigned seed = 1)
      : device(data, processor), app(device, realArt(), settings, seed) {}

  HeadlessDevice device;
  App app;
  Driver driver{app};
};

/// One game in play, on a data folder of its own.
class Play {
 public:
  /// A fresh start, on the first view.
  explicit Play(int slot);
  /// A resume of that record, at the very moment of the tap on "Continue".
  Play(int slot, const Record& record);

  RoomGame& game() const { return player_->game; }
  Player& player() const { return *player_; }
  Driver& driver() const { return run_->driver; }
  HeadlessDevice& device() const { return run_->device; }
  const std::filesystem::path& data() const { return data_.path(); }
  template <class Holder>
  Holder& facts() const {
    return static_cast<Holder&>(game().facts);
  }

  /// Taps a clip of the game or of the launcher, and does not wait.
  void touch(std::string_view name);
  /// Kills the app without a save, starts it again, and shows the game's title page.
  void restart();
  /// Saves as a key press does, kills the app and resumes.
  void saveAndResume();

 private:
  int slot_;
  ScratchFolder data_;
  std::unique_ptr<AppRun> run_;
  std::unique_ptr<Player> player_;
};

}  // namespace fivedoors
