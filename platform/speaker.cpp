#include "platform/speaker.h"

#include <SDL.h>

#include "platform/quietly.h"

namespace fivedoors {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // 23 ms: soon enough after a tap, and seldom enough to cost nothing.
constexpr int kEffectsAtOnce = 16;

// "Button" and "button" are two sounds, but one file where a file system ignores case.
std::string fileOfEffect(std::string_view name) {
  return std::string(name == "Button" ? "button-chime" : name) + ".wav";
}

}  // namespace

Speaker::~Speaker() {
  if (open_ != true) return;
  stop();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::ready() {
  if (open_.has_value()) return *open_;
  open_ = quietly([] { return Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0; });
  if (*open_) {
    Mix_AllocateChannels(kEffectsAtOnce);
  } else {
    log_(std::string("no sound device, so playing without sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // Or it would go on looking for one.
  }
  return *open_;
}

void Speaker::playEffect(std::string_view name) {
  if (!ready()) return;
  const auto file = folder_ / fileOfEffect(name);
  auto& effect = effects_[file];
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
  if (!effect) return report(file);

  constexpr int kAny = -1;
  const int free = Mix_GroupAvailable(kAny);
  Mix_PlayChannel(free != -1 ? free : Mix_GroupOldest(kAny), effect.get(), /*loops=*/0);
}

void Speaker::playMusic(std::string_view pack) {
  if (!ready()) return;
  constexpr int kForEver = -1;
  const auto file = folder_ / (std::string(pack) + ".ogg");
  music_.reset(Mix_LoadMUS(file.c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), kForEver) != 0) report(file);
}

void Speaker::stop() {
  if (open_ != true) return;
  constexpr int kAllChannels = -1;
  Mix_HaltChannel(kAllChannels);
  music_.reset();
}

void Speaker::report(const std::filesystem::path& file) const {
  log_("cannot play " + file.string() + ": " + Mix_GetError());
}

}  // namespace fivedoors
