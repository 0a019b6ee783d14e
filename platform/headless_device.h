#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_store.h"
#include "stage/device.h"

namespace fivedoors {

/// A device without window or sound, for tests and tools. Its stores are real; all else it only notes down.
class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(const std::filesystem::path& data, std::string processor = "ARM");
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;

  /// The network starts on. Raises `networkChanged`.
  void setNetwork(bool on);
  /// What has reached the device since the last call: "sound NAME", "music", "silence", "link URL", "log
  /// TEXT".
  std::vector<std::string> takeEvents();
  bool quitRequested() const { return quitRequested_; }
  bool keptAwake() const { return keptAwake_; }

  Store& store(const std::string& name) override { return stores_.open(name); }
  void playEffect(std::string_view name) override { events_.push_back("sound " + std::string(name)); }
  void playMusic(std::string_view /*pack*/) override {
    musicPlaying_ = true;
    events_.emplace_back("music");
  }
  bool musicPlaying() const override { return musicPlaying_; }
  void stopSounds() override {
    musicPlaying_ = false;
    events_.emplace_back("silence");
  }
  std::string processor() const override { return processor_; }
  std::vector<NetworkInterface> networkInterfaces() const override { return {{"virtual", networkOn_}}; }
  void keepAwake() override { keptAwake_ = true; }
  void openLink(const std::string& address) override { events_.push_back("link " + address); }
  void quit() override { quitRequested_ = true; }
  void log(const std::string& line) override { events_.push_back("log " + line); }

 private:
  FileStores stores_;
  std::string processor_;
  std::vector<std::string> events_;
  bool networkOn_ = true;
  bool musicPlaying_ = false;
  bool keptAwake_ = false;
  bool quitRequested_ = false;
};

}  // namespace fivedoors
