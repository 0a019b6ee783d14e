#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"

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
  bool musicPlaying() const { return music_ && Mix_PlayingMusic() != 0; }
  void stop();

 private:
  struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  void report(const std::filesystem::path& file) const;

  std::filesystem::path folder_;
  Log log_;
  std::optional<bool> open_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace fivedoors
