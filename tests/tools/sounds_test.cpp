// The sounds are played only by a build that bakes its own art, which is where the soundfont is found.
#ifdef FIVEDOORS_SOUNDFONT

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/scratch_folder.h"
#include "tools/sounds/render.h"

namespace sounds {
namespace {

using namespace testing;

constexpr char kInstruments[] = R"(
instrument piano
  program 1
instrument pad
  program 90
instrument drum
  drum 64 B3:63
instrument slide
  program 109
  scoop -7 .02
)";

double decibels(double x) { return 20 * std::log10(x); }

// The mean level of both sides, in dB, over samples [from, to).
double levelOf(const Recording& sound, size_t from, size_t to, int side = -1) {
  double energy = 0;
  for (size_t i = from; i < to; ++i) {
    for (const int s : {0, 1}) {
      if (side < 0 || side == s) energy += sound[i][s] * sound[i][s];
    }
  }
  return 10 * std::log10(energy / static_cast<double>((to - from) * (side < 0 ? 2 : 1)));
}

double peakOf(const Recording& sound) {
  double peak = 0;
  for (const auto& [left, right] : sound)
    peak = std::max({peak, std::abs(double{left}), std::abs(double{right})});
  return decibels(peak);
}

class Sounds : public Test {
 protected:
  Score read(const std::string& score) const {
    return readScore({folder.write("instruments.score", kInstruments), folder.write("test.score", score)});
  }
  Recording play(const std::string& score) const { return render(read(score), FIVEDOORS_SOUNDFONT); }

  fivedoors::ScratchFolder folder;
};

TEST_F(Sounds, InstrumentsAreProgramsOrDrumsOfTheSoundfont) {
  const Score score = read("part piano\n  C4\npart drum\n  E3\npart slide\n  C4\n");
  ASSERT_THAT(score.parts, SizeIs(3));
  EXPECT_EQ(score.parts[0].instrument.program, 1);
  EXPECT_THAT(score.parts[0].instrument.drums, IsEmpty());
  EXPECT_THAT(score.parts[1].instrument.drums, UnorderedElementsAre(Pair(kAnyNote, 64), Pair(59, 63)));
  EXPECT_EQ(score.parts[2].instrument.scoopSemitones, -7);
}

TEST_F(Sounds, AMistakeIsToldWithItsFileAndLine) {
  const struct {
    std::string score, error;
  } cases[] = {
      {"instrument flute\n  program 0\n", "test.score:2: a program is a whole number from 1 to 128"},
      {"instrument flute\n  program 7.5\n", "test.score:2: a program is a whole number from 1 to 128"},
      {"instrument flute\n  partials 1:1\n", "test.score:2: an instrument has no 'partials'"},
      {"instrument bell\n  drum 128\n", "test.score:2: a key is from 0 to 127"},
      {"instrument bell\n  drum C4:50:51\n", "test.score:2: a drum is KEY for any note, or NOTE:KEY"},
      {"instrument bell\n  drum C4:50\npart bell\n  C4 D4\n", "test.score:4: no drum plays D4"},
      {"part drum octave 1\n  B3\n", ""},  // B4 falls to the kit's key for any note
      {"part flute\n  C4\n", "test.score:1: no instrument 'flute'"},
  };
  for (const auto& [score, error] : cases) {
    SCOPED_TRACE(score);
    if (error.empty()) {
      EXPECT_NO_THROW(read(score));
    } else {
      EXPECT_THAT([&] { read(score); }, ThrowsMessage<std::runtime_error>(EndsWith(error)));
    }
  }
}

TEST_F(Sounds, ALoopIsAsLongAsItsBarsAndRingsOnAcrossItsSeam) {
  // Nothing begins in the first beat, so whatever sounds there has rung on from the end of the round before.
  const std::string score = R"(
loop
tempo 120
beats 2
room 1.5 -12
loudness -24
part piano
  -:1 C4:.5 E4 | G4:1 C5:1 |
part pad level -12
  -:1 C3:3 |
)";
  const Recording loop = play(score);
  ASSERT_EQ(loop.size(), size_t{2 * kSampleRate});
  EXPECT_GT(levelOf(loop, 0, kSampleRate / 20), -60) << "the last notes do not ring on into the start";
  // The step across the seam is no larger than the steps between the samples around it.
  double steepest = 0;
  for (size_t i = loop.size() - 100; i + 1 < loop.size(); ++i) {
    for (const int side : {0, 1})
      steepest = std::max(steepest, double{std::abs(loop[i + 1][side] - loop[i][side])});
  }
  for (const int side : {0, 1}) EXPECT_LE(std::abs(loop.front()[side] - loop.back()[side]), 2 * steepest);
  EXPECT_NEAR(levelOf(loop, 0, loop.size()), -24, .01);
  EXPECT_LT(peakOf(loop), -3);
  EXPECT_EQ(loop, play(score)) << "the same score plays differently";
}

TEST_F(Sounds, PartsPlayAtTheirLevelsAndPans) {
  // Two parts of one instrument: one in the first second, at full level and left, the other three seconds
  // later, 12 dB softer and right.
  const Recording sound = play(R"(
tempo 60
loudness -32
part piano pan -1
  C4:1 -:4
part piano level -12 pan 1
  -:3 C4:1 -:1
)");
  const size_t first = 0, second = 3 * kSampleRate, length = kSampleRate / 2;
  EXPECT_NEAR(levelOf(sound, first, first + length) - levelOf(sound, second, second + length), 12, 2);
  EXPECT_GT(levelOf(sound, first, first + length, 0) - levelOf(sound, first, first + length, 1), 10)
      << "the first is not on the left";
  EXPECT_GT(levelOf(sound, second, second + length, 1) - levelOf(sound, second, second + length, 0), 10)
      << "the second is not on the right";
}

TEST_F(Sounds, AKeyStruckAgainSoundsForAsLongAsItsNewNote) {
  // The first C4 rings to the end of its bar, at 4 s; the second is held on to 6 s.
  const Recording sound = play("tempo 60\nloudness -30\npart pad ring 4\n  C4:.5 -:.5 C4:5 -:1\n");
  EXPECT_GT(levelOf(sound, 5 * kSampleRate, 6 * kSampleRate), levelOf(sound, 0, 6 * kSampleRate) - 10);
}

TEST_F(Sounds, AnEffectLastsUntilItHasDiedAwayAndFadesToNothing) {
  for (const std::string part : {"piano\n  C5:.2", "drum\n  E3:.2 B3", "slide\n  E6:.3"}) {
    SCOPED_TRACE(part);
    const Recording sound = play("tempo 600\nloudness -27\npart " + part + "\n");
    EXPECT_GT(sound.size(), size_t{kSampleRate / 20}) << "stops as the notes end";
    EXPECT_LT(sound.size(), size_t{2 * kSampleRate}) << "rings on where nothing is heard";
    EXPECT_NEAR(levelOf(sound, 0, sound.size()), -27, .01);
    EXPECT_LT(peakOf(sound), -3);
    EXPECT_LT(std::max(std::abs(sound.back()[0]), std::abs(sound.back()[1])), 1e-4) << "ends with a click";
  }
}

TEST_F(Sounds, WhatCannotBePlayedIsRefused) {
  EXPECT_THAT([&] { play("part piano\n  -:1\n"); }, ThrowsMessage<std::runtime_error>(HasSubstr("silent")));
  EXPECT_THAT([&] { play("loudness -2\npart drum\n  E3\n"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("might clip")));
  EXPECT_THAT([&] { render(read("part piano\n  C4\n"), folder / "none.sf2"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the soundfont")));
}

}  // namespace
}  // namespace sounds

#endif
