#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/data_folder.h"
#include "platform/file_store.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/window.h"
#include "stage/device.h"
#include "stage/settings.h"
#include "stage/stage.h"

namespace fivedoors {

struct DesktopOptions {
  std::filesystem::path art;
  std::filesystem::path data;
  WindowOptions window;
};

/// The real device: a window, a speaker, files, and the real clock.
class Desktop : public Device {
 public:
  /// Throws std::runtime_error, in one line, if its data folder cannot be written or another app holds it.
  Desktop(const DesktopOptions& options, const Settings& settings);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  /// Plays the stage until the app quits.
  void run(Stage& stage);
  /// The two halves of `run`: the first picture, and then one round of waiting, input, time and drawing.
  void start(Stage& stage);
  void turn(Stage& stage);

  const Window& window() const { return window_; }
  Screen& screen() { return screen_.value(); }

  Store& store(const std::string& name) override { return stores_.open(name); }
  void playEffect(std::string_view name) override { speaker_.playEffect(name); }
  void playMusic(std::string_view pack) override { speaker_.playMusic(pack); }
  bool musicPlaying() const override { return speaker_.musicPlaying(); }
  void stopSounds() override { speaker_.stop(); }
  std::string processor() const override;
  std::vector<NetworkInterface> networkInterfaces() const override;
  void keepAwake() override { SDL_DisableScreenSaver(); }
  void openLink(const std::string& address) override;
  void quit() override { quitting_ = true; }
  void log(const std::string& line) override;

 private:
  using RealClock = std::chrono::steady_clock;

  void waitForWork(const Stage& stage) const;
  void handle(const SDL_Event& event, Stage& stage);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleWindow(const SDL_WindowEvent& event);
  void setActive(bool active);
  void watchNetwork();

  std::filesystem::path art_;
  Settings settings_;
  DataFolder data_;
  FileStores stores_;
  Window window_;
  std::optional<Screen> screen_;  // Once the window is open.
  Speaker speaker_;

  RealClock::time_point lastTurn_;
  RealClock::time_point nextNetworkLook_;
  std::vector<NetworkInterface> knownInterfaces_;
  bool active_ = false;
  bool quitting_ = false;
};

}  // namespace fivedoors
