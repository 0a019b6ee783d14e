#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.63;
constexpr double kHighestTone = 12000;
constexpr double kHighestPeak = -3;  // dB; leaves room for the encoder, and for effects over the music

double gainOf(double decibels) { return std::pow(10, decibels / 20); }
double ratioOf(double semitones) { return std::exp2(semitones / 12); }
size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// The factor per sample by which a sound falls 60 dB in `seconds`; 0 seconds means that it holds.
double fadePerSample(double seconds) { return seconds > 0 ? gainOf(-60 / (seconds * kSampleRate)) : 1; }

// From 0 to 1, without a corner at either end.
double ramp(double t) { return t >= 1 ? 1 : (1 - std::cos(std::numbers::pi * t)) / 2; }

// From -1 to 1. The engine's numbers are the same everywhere, which the standard distributions' are not.
double roll(std::minstd_rand& dice) { return 2.0 * static_cast<double>(dice()) / dice.max() - 1; }

// How many cycles of its own frequency the note has gone through at each sample, with scoop and vibrato.
std::vector<double> cyclesOf(const Instrument& instrument, double frequency, size_t samples) {
  constexpr double kVibratoOnset = 0.6;
  std::vector<double> cycles(samples);
  for (size_t i = 1; i < samples; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double scoop = instrument.scoopSemitones * std::exp(-t / instrument.scoopTime);
    const double vibrato =
        instrument.vibratoCents / 100 * ramp(t / kVibratoOnset) * std::sin(kTau * instrument.vibratoRate * t);
    cycles[i] = cycles[i - 1] + frequency * ratioOf(scoop + vibrato) / kSampleRate;
  }
  return cycles;
}

void addPartials(const Instrument& instrument, double frequency, std::vector<double>& wave) {
  constexpr double kInaudible = 1e-4;
  constexpr double kChorusLevel = 0.35;
  const std::vector<double> cycles = cyclesOf(instrument, frequency, wave.size());
  for (const Partial& partial : instrument.partials) {
    const double tone = frequency * partial.ratio;
    if (tone > kHighestTone) continue;
    const double fade = fadePerSample(instrument.decay * std::pow(kMiddleC / tone, instrument.damping));
    const auto add = [&](double ratio, double level) {
      for (size_t i = 0; i < wave.size() && level > kInaudible; ++i, level *= fade) {
        wave[i] += level * std::sin(kTau * ratio * cycles[i]);
      }
    };
    add(partial.ratio, partial.level);
    if (instrument.chorusCents > 0) {
      add(partial.ratio * ratioOf(instrument.chorusCents / 100), partial.level * kChorusLevel);
    }
  }
}

// Breath, the knock of a hammer, surf: white noise through two band-pass filters.
void addNoise(const Instrument& instrument, double frequency, std::vector<double>& wave,
              std::minstd_rand& dice) {
  const double middle = std::min(frequency * instrument.noiseRatio, kHighestTone / 2);
  const double tuning = 2 * std::sin(std::numbers::pi * middle / kSampleRate);
  const double fade = fadePerSample(instrument.noiseDecay);
  double level = instrument.noiseLevel / std::sqrt(tuning);  // as loud in a narrow low band as in a high one
  struct Filter {
    double low = 0, band = 0;
  } filters[2];
  for (double& sample : wave) {
    double noise = roll(dice);
    for (auto& [low, band] : filters) {
      low += tuning * band;
      band += tuning * (noise - low - band);
      noise = band;
    }
    sample += level * noise;
    level *= fade;
  }
}

std::vector<double> play(const Instrument& instrument, const Note& note, std::minstd_rand& dice) {
  const double frequency = kMiddleC * ratioOf(note.key - 60);
  std::vector<double> wave(samplesIn(note.length + instrument.release));
  addPartials(instrument, frequency, wave);
  if (instrument.noiseLevel > 0) addNoise(instrument, frequency, wave, dice);
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double held = 1 - ramp(std::max(0.0, t - note.length) / instrument.release);
    wave[i] *= ramp(t / instrument.attack) * held * held;
  }
  return wave;
}

void mixIn(const Part& part, bool loops, Recording& mix, std::minstd_rand& dice) {
  // No player strikes twice alike, or exactly with the others.
  constexpr double kUnevenLevel = 0.8;
  constexpr double kUnevenTime = 0.006;
  const double angle = (part.pan + 1) * std::numbers::pi / 4;
  for (const Note& note : part.notes) {
    const double gain = note.strength * gainOf(part.level + kUnevenLevel * roll(dice));
    size_t at = samplesIn(note.start + (loops ? kUnevenTime * (1 + roll(dice)) : 0));
    for (const double sample : play(part.instrument, note, dice)) {
      auto& [left, right] = mix[at++ % mix.size()];
      left += static_cast<float>(sample * gain * std::cos(angle));
      right += static_cast<float>(sample * gain * std::sin(angle));
    }
  }
}

// Reverberation: eight delay lines that feed each other and lose their highs first.
class Room {
 public:
  explicit Room(double seconds) {
    for (const size_t delay : {1123, 1427, 1741, 2083, 2477, 2833, 3251, 3719}) {
      lines_.push_back({std::vector<double>(delay), std::pow(fadePerSample(seconds), delay)});
    }
  }

  std::array<double, 2> answer(const std::array<float, 2>& sound) {
    constexpr double kBrightness = 0.55;
    std::array<double, 2> echo{};
    for (size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
      line.out += kBrightness * (line.fade * line.samples[now_ % line.samples.size()] - line.out);
      echo[i % 2] += line.out;
    }
    const double reflected = 2 * (echo[0] + echo[1]) / static_cast<double>(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
      const double input = (i % 4 < 2 ? sound[i % 2] : -sound[i % 2]) / 2;
      const double fedBack = lines_[(i + 3) % lines_.size()].out - reflected;
      lines_[i].samples[now_ % lines_[i].samples.size()] = input + fedBack;
    }
    ++now_;
    return echo;
  }

 private:
  struct Line {
    std::vector<double> samples;
    double fade = 1;
    double out = 0;
  };
  std::vector<Line> lines_;
  size_t now_ = 0;
};

void addRoom(const Score& score, Recording& mix) {
  Room room(score.roomTime);
  if (score.loops) {
    for (const auto& sound : mix) room.answer(sound);  // the room still rings from the round before
  }
  const double level = gainOf(score.roomLevel);
  for (auto& sound : mix) {
    const auto echo = room.answer(sound);
    for (const size_t side : {0, 1}) sound[side] += static_cast<float>(level * echo[side]);
  }
}

void setLoudness(double loudness, Recording& mix) {
  double energy = 0;
  double peak = 0;
  for (const auto& sound : mix) {
    for (const double sample : sound) {
      energy += sample * sample;
      peak = std::max(peak, std::abs(sample));
    }
  }
  if (peak == 0) throw std::runtime_error("the sound is silent");
  const double gain = gainOf(loudness) / std::sqrt(energy / (2.0 * static_cast<double>(mix.size())));
  if (peak * gain > gainOf(kHighestPeak)) throw std::runtime_error("the sound is too loud and might clip");
  for (auto& sound : mix) {
    for (float& sample : sound) sample *= static_cast<float>(gain);
  }
}

// A loop is as long as its bars; any other sound lasts until its last note has died away.
double lengthOf(const Score& score) {
  if (score.loops) return score.length;
  double release = 0;
  for (const Part& part : score.parts) release = std::max(release, part.instrument.release);
  return score.length + release + score.roomTime;
}

}  // namespace

Recording synthesise(const Score& score) {
  Recording mix(samplesIn(lengthOf(score)));
  std::minstd_rand dice;
  for (const Part& part : score.parts) mixIn(part, score.loops, mix, dice);
  if (score.roomTime > 0) addRoom(score, mix);
  setLoudness(score.loudness, mix);
  return mix;
}

}  // namespace sounds
