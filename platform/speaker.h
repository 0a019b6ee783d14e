#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace fivedoors {

/// Plays the sounds of an art folder. Where there is no sound device it logs one line and stays silent.
class Speaker {
 public:
  Speaker(const std::filesystem::path& art, Log log) : folder_(art / "sounds"), log_(std::move(log)) {}
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// Opens the sound device if that was not yet tried, which takes a moment. False if there is none.
  bool ready();

  void playEffect(std::string_view name);
  /// Loops from its start, in place of any music that plays.
  void playMusic(std::string_view pack);
  bool musicPlaying() const;
  void stop();

 private:
  struct Mixer;

  void loadEffects();
  void report(const std::filesystem::path& file) const;

  std::filesystem::path folder_;
  Log log_;
  const Mixer* mixer_ = nullptr;  // Once the device is open.
  std::optional<bool> open_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> effects_;
  std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music_{nullptr, nullptr};
};

}  // namespace fivedoors
