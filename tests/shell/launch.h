#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/ads.h"
#include "tests/support/run.h"

namespace fivedoors {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A device whose list of network interfaces a test can dictate.
class ListingDevice : public HeadlessDevice {
 public:
  using HeadlessDevice::HeadlessDevice;

  std::vector<NetworkInterface> networkInterfaces() const override {
    return interfaces.value_or(HeadlessDevice::networkInterfaces());
  }

  std::optional<std::vector<NetworkInterface>> interfaces;
};

/// One run of the app, driven by taps on the launcher's own buttons.
class Launch {
 public:
  struct Options {
    std::string processor = "ARM";
    bool standIns = false;
    std::optional<std::filesystem::path> data;  ///< Of an earlier run.
  };

  Launch() : Launch(Options{}) {}
  explicit Launch(const Options& options);

  Clip& root() const { return app.launcher().clip; }
  RoomGame& game() const { return *app.launcher().currentSWF(); }
  int slot() const { return app.launcher().slot(); }
  std::string countdown() const { return root()["SampTxt"].text(); }
  bool shows(std::string_view name) const { return !clipsNamed(app.stage().top(), name).empty(); }
  bool reaches(std::string_view name) const { return tapPoint(app.stage().top(), name).has_value(); }

  void wait(Duration time) { driver.wait(time); }
  void touch(std::string_view name);
  /// Touches it, and lets the sound panel finish its move.
  void tap(std::string_view name);
  /// "background", "foreground", "offline", "online", or the name of a button to tap.
  void act(std::string_view action);
  /// Makes the stand-in advert services fail or work.
  void setFailing(bool failing) const;

  void toTitle();
  void toChooser();
  void toGame(int slot = 1) { chooseGame(driver, slot); }
  /// On to the first view of a fresh game, with all that reached the device so far forgotten.
  void toPlay(int slot = 1);
  void toFinalPage() const { game().clip.gotoAndStop("finalpages"); }

  /// What reached the device since either of these was last called: all but the log, or the log alone.
  std::vector<std::string> heard();
  std::vector<std::string> logged();

  ScratchFolder folder;
  ListingDevice device;
  App app;
  Driver driver{app};
};

}  // namespace fivedoors
