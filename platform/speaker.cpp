#include "platform/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

/// The functions of the sound library. It brings some thirty libraries with it, which take longer to load
/// than the first picture takes to draw, so it is loaded once that is up, when the device is first opened.
struct Speaker::Mixer {
  /// Null, with SDL's error set, where the library cannot be loaded.
  static const Mixer* load();

  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_LoadWAV) loadEffect;
  decltype(&Mix_FreeChunk) freeEffect;
  decltype(&Mix_GroupAvailable) groupAvailable;
  decltype(&Mix_GroupOldest) groupOldest;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
};

const Speaker::Mixer* Speaker::Mixer::load() {
  static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");  // For as long as the program runs.
    if (library == nullptr) return std::nullopt;
    Mixer mixer{};
    bool found = true;
    const auto bind = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(library, name));
      found = found && function != nullptr;
    };
    bind(mixer.openAudio, "Mix_OpenAudio");
    bind(mixer.allocateChannels, "Mix_AllocateChannels");
    bind(mixer.closeAudio, "Mix_CloseAudio");
    bind(mixer.quit, "Mix_Quit");
    bind(mixer.loadEffect, "Mix_LoadWAV");
    bind(mixer.freeEffect, "Mix_FreeChunk");
    bind(mixer.groupAvailable, "Mix_GroupAvailable");
    bind(mixer.groupOldest, "Mix_GroupOldest");
    bind(mixer.playChannel, "Mix_PlayChannel");
    bind(mixer.haltChannel, "Mix_HaltChannel");
    bind(mixer.loadMusic, "Mix_LoadMUS");
    bind(mixer.freeMusic, "Mix_FreeMusic");
    bind(mixer.playMusic, "Mix_PlayMusic");
    bind(mixer.playingMusic, "Mix_PlayingMusic");
    return found ? std::optional(mixer) : std::nullopt;
  }();
  return loaded ? &*loaded : nullptr;
}

Speaker::~Speaker() {
  if (open_ != true) return;
  stop();
  effects_.clear();
  mixer_->closeAudio();
  mixer_->quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::ready() {
  if (open_.has_value()) return *open_;
  mixer_ = Mixer::load();
  open_ = mixer_ != nullptr && quietly([this] {
            return mixer_->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
          });
  if (*open_) {
    mixer_->allocateChannels(kEffectsAtOnce);
    loadEffects();
  } else {
    log_(std::string(mixer_ != nullptr ? "no sound device" : "no sound library") +
         ", so playing without sound: " + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // Or it would go on looking for one.
  }
  return *open_;
}

// They are few and short. Read now, no tap waits for the disk, and they take as much memory at the start as
// after every game has been played.
void Speaker::loadEffects() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (entry.path().extension() != ".wav") continue;
    if (Mix_Chunk* effect = mixer_->loadEffect(entry.path().c_str())) {
      effects_.try_emplace(entry.path(), effect, mixer_->freeEffect);
    }
  }
}

void Speaker::playEffect(std::string_view name) {
  if (!ready()) return;
  const auto file = folder_ / fileOfEffect(name);
  auto effect = effects_.try_emplace(file, nullptr, mixer_->freeEffect).first;
  if (!effect->second) effect->second.reset(mixer_->loadEffect(file.c_str()));
  if (!effect->second) return report(file);

  constexpr int kAny = -1;
  const int free = mixer_->groupAvailable(kAny);
  mixer_->playChannel(free != -1 ? free : mixer_->groupOldest(kAny), effect->second.get(), /*loops=*/0);
}

void Speaker::playMusic(std::string_view pack) {
  if (!ready()) return;
  constexpr int kForEver = -1;
  const auto file = folder_ / (std::string(pack) + ".ogg");
  music_ = {mixer_->loadMusic(file.c_str()), mixer_->freeMusic};
  if (!music_ || mixer_->playMusic(music_.get(), kForEver) != 0) report(file);
}

bool Speaker::musicPlaying() const { return music_ && mixer_->playingMusic() != 0; }

void Speaker::stop() {
  if (open_ != true) return;
  constexpr int kAllChannels = -1;
  mixer_->haltChannel(kAllChannels);
  music_.reset();
}

void Speaker::report(const std::filesystem::path& file) const {
  log_("cannot play " + file.string() + ": " + SDL_GetError());
}

}  // namespace fivedoors
