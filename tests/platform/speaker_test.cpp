/*
 * Plays through a real Speaker on SDL's dummy driver and reads the outcome from SDL_mixer's own
 * global state, while the speaker's complaints gather in log. The driver is picked by an
 * environment variable, which has to be set before the first call that opens the device. The last
 * test plays nothing through the speaker: it decodes the tunes and measures their samples.
 */
#include "platform/speaker.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/art_folder.h"
#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Mix_Playing takes -1 to mean every channel and then returns how many are playing.
constexpr int kAllChannels = -1;

class SpeakerTest : public testing::Test {
 protected:
  // The speaker member is built before this runs, so the setting counts because the device opens
  // at the first use and not in the constructor.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  /// The left channel of a baked sound.
  static std::vector<int> samplesOf(const std::string& file) {
    // Mix_LoadWAV converts to the format of the open device, so a test must open the device first,
    // and the cast below relies on 16-bit stereo.
    Mix_Chunk* sound = Mix_LoadWAV((artFolder() / "sounds" / file).c_str());
    if (sound == nullptr) throw std::runtime_error(Mix_GetError());
    const auto* both = reinterpret_cast<const Sint16*>(sound->abuf);
    std::vector<int> left;
    // Left and right samples alternate: 8 bytes hold 4 samples, of which 0 and 2 are the left
    // ones.
    for (std::size_t i = 0; i < sound->alen / sizeof(Sint16); i += 2) left.push_back(both[i]);
    Mix_FreeChunk(sound);
    return left;
  }

  std::vector<std::string> log;
  // Declared after log, which the callback writes to, so that log is built first and destroyed
  // last.
  Speaker speaker{artFolder(), [this](const std::string& line) { log.push_back(line); }};
};

TEST_F(SpeakerTest, EffectsOverlapOverTheMusicUntilAllIsStopped) {
  speaker.playMusic("game1");
  speaker.playMusic("game2");
  std::set<const Mix_Chunk*> sounds;
  int channel = 0;
  // Seven plays but six sounds: the second "click" shares the chunk of the first, while "Button"
  // and "button" differ.
  for (const char* name : {"Button", "button", "object", "click", "fix", "numtext", "click"}) {
    speaker.playEffect(name);
    Mix_Pause(channel);  // So that it cannot end while the test runs.
    // A paused channel still counts as playing, so each effect lands on the next free one and the
    // counter keeps step.
    sounds.insert(Mix_GetChunk(channel++));
  }
  EXPECT_EQ(Mix_Playing(kAllChannels), 7);
  EXPECT_EQ(sounds.size(), 6U);
  EXPECT_TRUE(Mix_PlayingMusic());

  speaker.stop();
  EXPECT_EQ(Mix_Playing(kAllChannels), 0);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SpeakerTest, TheEffectsAreReadAsTheDeviceOpensSoThatATapNeverWaitsForTheDisk) {
  const ScratchFolder art;
  std::filesystem::create_directory(art / "sounds");
  for (const char* file : {"click.wav", "fix.wav"}) {
    std::filesystem::copy_file(artFolder() / "sounds" / file, art / "sounds" / file);
  }
  Speaker early{art.path(), [this](const std::string& line) { log.push_back(line); }};
  ASSERT_TRUE(early.ready());
  // Removed after ready() has opened the device, so an effect that still needed its file would now
  // fail and log.
  std::filesystem::remove_all(art / "sounds");

  early.playEffect("click");
  early.playEffect("fix");
  EXPECT_EQ(Mix_Playing(kAllChannels), 2);
  early.playEffect("object");  // Never there.
  EXPECT_EQ(Mix_Playing(kAllChannels), 2);
  EXPECT_THAT(log, ElementsAre(HasSubstr("object.wav")));
  early.stop();
}

TEST_F(SpeakerTest, WithoutASoundDeviceItLogsOneLine) {
  // Replaces the driver chosen in SetUp, before the first use of the speaker.
  setenv("SDL_AUDIODRIVER", "none", 1);
  speaker.playMusic("game1");
  speaker.playEffect("click");
  speaker.stop();
  EXPECT_THAT(log, ElementsAre(HasSubstr("no sound device")));
}

TEST_F(SpeakerTest, EachTuneIsLongHasHeadroomAndLoopsWithoutAClick) {
  ASSERT_TRUE(speaker.ready());
  for (const std::string pack : {"game1", "game2", "game3", "game4", "game5"}) {
    SCOPED_TRACE(pack);
    const std::vector<int> samples = samplesOf(pack + ".ogg");
    ASSERT_GE(samples.size(), 30U * 44100);
    // The projection picks the sample with the largest magnitude but returns it with its sign,
    // hence the outer abs.
    const int peak = std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 24000);

    // A click is a bend in the wave sharper than the tune's own, whose plucks and breath bend it sharply
    // throughout: the seam bends no more than nine samples in ten do.
    std::vector<int> bends;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
      // The second difference: 10, 20, 30 is straight and gives 0, while 10, 20, 15 gives 15.
      bends.push_back(std::abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]));
    }
    const auto ninth = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 9 / 10);
    // Puts at ninth the value a full sort would put there; with 1000 bends that is index 900.
    // Before this call *ninth means nothing.
    std::ranges::nth_element(bends, ninth);
    const int last = samples.back();
    // Two bends span the seam, one centred on the last sample and one on the first.
    EXPECT_LE(std::abs(samples[0] - 2 * last + samples[samples.size() - 2]), *ninth);
    EXPECT_LE(std::abs(samples[1] - 2 * samples[0] + last), *ninth);
  }
}

}  // namespace
}  // namespace fivedoors
