#include "tools/sounds/render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

constexpr double kHighestPeak = -3;  // dB; leaves room for the encoder, and for effects over the music
constexpr int kDrumBank = 128;

double gainOf(double decibels) { return std::pow(10, decibels / 20); }
size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// From -1 to 1. The engine's numbers are the same everywhere, which the standard distributions' are not.
double roll(std::minstd_rand& dice) { return 2.0 * static_cast<double>(dice()) / dice.max() - 1; }

// What happens on a part's channel at a sample.
struct Event {
  size_t at = 0;
  enum Kind { bend, off, on } kind = on;  // at the same sample a note ends before the next begins
  int channel = 0;
  int key = 0;
  int value = 0;  // a velocity, or a bend of the pitch wheel

  bool operator<(const Event& other) const {
    return at != other.at ? at < other.at : kind != other.kind ? kind < other.kind : channel < other.channel;
  }
};

// A slide in from the instrument's scoop, a third of the way left after its time, as steps of the pitch
// wheel.
void scoop(const Instrument& instrument, int channel, size_t start, std::vector<Event>& events) {
  constexpr size_t kStep = 32;  // samples between moves of the wheel
  const double range = std::ceil(std::abs(instrument.scoopSemitones));
  const size_t steps = samplesIn(6 * instrument.scoopTime) / kStep;
  for (size_t i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i * kStep) / kSampleRate;
    const double off = i == steps ? 0 : instrument.scoopSemitones * std::exp(-t / instrument.scoopTime);
    events.push_back(
        {start + i * kStep, Event::bend, channel, 0, 8192 + static_cast<int>(8191 * off / range)});
  }
}

// Each part plays on a channel of its own.
std::vector<Event> eventsOf(const Score& score) {
  // No player strikes twice alike, or exactly with the others.
  constexpr double kUnevenLevel = 0.8;
  constexpr double kUnevenTime = 0.006;
  constexpr double kFullVelocity = 100;
  std::minstd_rand dice;
  std::vector<Event> events;
  for (size_t channel = 0; channel < score.parts.size(); ++channel) {
    const Part& part = score.parts[channel];
    const Instrument& instrument = part.instrument;
    for (const Note& note : part.notes) {
      // The soundfont's velocity follows the square of the amplitude.
      const double decibels = 20 * std::log10(note.strength) + kUnevenLevel * roll(dice);
      const int velocity =
          std::clamp(static_cast<int>(std::lround(kFullVelocity * gainOf(decibels / 2))), 1, 127);
      const size_t start = samplesIn(note.start + (score.loops ? kUnevenTime * (1 + roll(dice)) : 0));
      int key = note.key;
      if (!instrument.drums.empty()) {
        const auto drum = instrument.drums.find(key);
        key = drum != instrument.drums.end() ? drum->second : instrument.drums.at(kAnyNote);
      }
      const int c = static_cast<int>(channel);
      if (instrument.scoopSemitones != 0) scoop(instrument, c, start, events);
      events.push_back({start, Event::on, c, key, velocity});
      events.push_back({start + samplesIn(note.length), Event::off, c, key, 0});
    }
  }
  std::stable_sort(events.begin(), events.end());
  // A key struck again while it still sounds is silenced by the end of the last of its notes, not the first.
  std::map<std::pair<int, int>, int> sounding;
  std::vector<Event> kept;
  for (const Event& event : events) {
    if (event.kind != Event::bend) {
      int& notes = sounding[{event.channel, event.key}];
      if (event.kind == Event::on) ++notes;
      if (event.kind == Event::off && --notes > 0) continue;
    }
    kept.push_back(event);
  }
  return kept;
}

// Each part plays on a MIDI channel, and comes out with its own echo on a pair of outputs of its own, to be
// mixed at its level and pan.
class Synth {
 public:
  Synth(const Score& score, const std::filesystem::path& soundfont)
      : parts_(score.parts), settings_(new_fluid_settings(), delete_fluid_settings) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // a failure is told by the call that fails
    fluid_settings_t* settings = settings_.get();
    const int parts = std::max(1, static_cast<int>(parts_.size()));
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", 16 * (1 + parts / 16));
    fluid_settings_setint(settings, "synth.audio-channels", parts);
    fluid_settings_setint(settings, "synth.audio-groups", parts);
    fluid_settings_setint(settings, "synth.effects-groups", parts);
    fluid_settings_setint(settings, "synth.polyphony", 1024);
    fluid_settings_setint(settings, "synth.chorus.active", 0);  // the instruments carry their own
    fluid_settings_setint(settings, "synth.reverb.active", score.roomTime > 0 ? 1 : 0);
    setRoom(score.roomTime, score.roomLevel);
    synth_.reset(new_fluid_synth(settings));
    const int font = fluid_synth_sfload(synth_.get(), soundfont.c_str(), 1);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot read the soundfont " + soundfont.string());

    for (size_t i = 0; i < parts_.size(); ++i) {
      const Instrument& instrument = parts_[i].instrument;
      const int channel = static_cast<int>(i);
      const bool drums = !instrument.drums.empty();
      fluid_synth_set_channel_type(synth_.get(), channel, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
      if (fluid_synth_program_select(synth_.get(), channel, font, drums ? kDrumBank : 0,
                                     drums ? 0 : instrument.program - 1) == FLUID_FAILED) {
        throw std::runtime_error(
            "the soundfont has no " +
            (drums ? std::string("drum kit") : "program " + std::to_string(instrument.program)));
      }
      fluid_synth_cc(synth_.get(), channel, kReverbSend, 127);
      if (instrument.scoopSemitones != 0) {
        fluid_synth_pitch_wheel_sens(synth_.get(), channel,
                                     static_cast<int>(std::ceil(std::abs(instrument.scoopSemitones))));
      }
    }
  }

  void apply(const Event& event) {
    fluid_synth_t* synth = synth_.get();
    switch (event.kind) {
      case Event::on:
        fluid_synth_noteon(synth, event.channel, event.key, event.value);
        return;
      case Event::off:
        fluid_synth_noteoff(synth, event.channel, event.key);
        return;
      case Event::bend:
        fluid_synth_pitch_bend(synth, event.channel, event.value);
        return;
    }
  }

  // Adds `samples` more to the recording.
  void play(size_t samples, Recording& recording) {
    constexpr size_t kBlock = 4096;
    const size_t parts = parts_.size();
    // For each part: its own sound, left and right, and then its room's.
    outputs_.resize(4 * parts, std::vector<float>(kBlock));
    std::vector<float*> out, fx;
    for (size_t i = 0; i < parts; ++i) {
      out.insert(out.end(), {outputs_[4 * i].data(), outputs_[4 * i + 1].data()});
      float* const room[] = {outputs_[4 * i + 2].data(), outputs_[4 * i + 3].data()};
      fx.insert(fx.end(), {room[0], room[1], room[0], room[1]});  // the chorus is off
    }
    while (samples > 0) {
      const size_t block = std::min(samples, kBlock);
      for (auto& output : outputs_) std::fill_n(output.begin(), block, 0.0f);
      fluid_synth_process(synth_.get(), static_cast<int>(block), static_cast<int>(fx.size()), fx.data(),
                          static_cast<int>(out.size()), out.data());
      const size_t at = recording.size();
      recording.resize(at + block);
      for (size_t p = 0; p < parts; ++p) mixIn(p, block, &recording[at]);
      samples -= block;
    }
  }

 private:
  static constexpr int kReverbSend = 91;

  // FluidSynth takes the room as a size from 0 to 1, after which a short note on the piano dies away (by 60
  // dB) in the time that this table gives, as measured. Its reverberation is mixed at the room's level,
  // raised so that a room of 2 s at -12 dB leaves the echo of a short note some 22 dB under the note itself.
  void setRoom(double seconds, double decibels) {
    constexpr std::array<std::array<double, 2>, 9> kTimeOfSize{{{0, .68},
                                                                {.2, .9},
                                                                {.4, 1.43},
                                                                {.5, 1.57},
                                                                {.6, 2.33},
                                                                {.7, 2.62},
                                                                {.8, 3.67},
                                                                {.9, 5.62},
                                                                {1, 8.6}}};
    constexpr double kRaised = 19;  // dB
    double size = seconds <= kTimeOfSize.front()[1] ? 0 : 1;
    for (size_t i = 1; i < kTimeOfSize.size(); ++i) {
      const auto [size0, time0] = kTimeOfSize[i - 1];
      const auto [size1, time1] = kTimeOfSize[i];
      if (seconds > time0 && seconds <= time1)
        size = size0 + (size1 - size0) * (seconds - time0) / (time1 - time0);
    }
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", size);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 1);
    room_ = static_cast<float>(gainOf(decibels + kRaised));
  }

  // A part's sound narrows towards one side as it is panned there, and holds its loudness.
  void mixIn(size_t part, size_t samples, std::array<float, 2>* to) const {
    const Part& played = parts_[part];
    const double angle = (played.pan + 1) * std::numbers::pi / 4;
    const double gain = gainOf(played.level + played.instrument.level);
    const auto toLeft = static_cast<float>(gain * std::numbers::sqrt2 * std::cos(angle));
    const auto toRight = static_cast<float>(gain * std::numbers::sqrt2 * std::sin(angle));
    const auto width = static_cast<float>(1 - std::abs(played.pan));
    const float* const sound[] = {outputs_[4 * part].data(), outputs_[4 * part + 1].data()};
    const float* const room[] = {outputs_[4 * part + 2].data(), outputs_[4 * part + 3].data()};
    for (size_t i = 0; i < samples; ++i) {
      const float left = sound[0][i] + room_ * room[0][i], right = sound[1][i] + room_ * room[1][i];
      const float middle = (left + right) / 2, side = width * (left - right) / 2;
      to[i][0] += toLeft * (middle + side);
      to[i][1] += toRight * (middle - side);
    }
  }

  const std::vector<Part>& parts_;
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  std::vector<std::vector<float>> outputs_;
  float room_ = 0;
};

// Plays until the last event, and then `more`.
Recording perform(Synth& synth, const std::vector<Event>& events, size_t more) {
  Recording recording;
  for (const Event& event : events) {
    if (event.at > recording.size()) synth.play(event.at - recording.size(), recording);
    synth.apply(event);
  }
  synth.play(more, recording);
  return recording;
}

// What a sound still rings with after its last event; the rest is cut off.
constexpr double kSilence = -40;     // dB under the peak, where the last of the ringing fades out
constexpr double kLongestTail = 12;  // seconds

// The end of what is heard, from `from` on.
size_t heardUntil(const Recording& recording, size_t from, double below) {
  float peak = 0;
  for (const auto& sound : recording) peak = std::max({peak, std::abs(sound[0]), std::abs(sound[1])});
  const auto heard = std::find_if(recording.rbegin(), recording.rend(), [&](const auto& sound) {
    return std::max(std::abs(sound[0]), std::abs(sound[1])) > peak * static_cast<float>(gainOf(below));
  });
  return std::max(from, static_cast<size_t>(recording.rend() - heard));
}

// A loop is played once, and what rings on past its end is laid over its start.
Recording loop(Synth& synth, const Score& score) {
  constexpr double kInaudible = -100;
  const size_t length = samplesIn(score.length);
  Recording recording = perform(synth, eventsOf(score), samplesIn(kLongestTail));
  recording.resize(heardUntil(recording, length, kInaudible));
  for (size_t i = length; i < recording.size(); ++i) {
    for (const size_t side : {0, 1}) recording[i % length][side] += recording[i][side];
  }
  recording.resize(length);
  return recording;
}

// Any other sound plays on after its last note until it has died away.
Recording once(Synth& synth, const Score& score) {
  constexpr double kFade = 0.1;  // seconds
  Recording recording = perform(synth, eventsOf(score), samplesIn(kLongestTail));
  recording.resize(heardUntil(recording, samplesIn(score.length), kSilence));
  const size_t fade = std::min(recording.size(), samplesIn(kFade));
  for (size_t i = 0; i < fade; ++i) {
    for (float& sample : recording[recording.size() - 1 - i]) sample *= static_cast<float>(i) / fade;
  }
  return recording;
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

}  // namespace

Recording render(const Score& score, const std::filesystem::path& soundfont) {
  Synth synth(score, soundfont);
  Recording recording = score.loops ? loop(synth, score) : once(synth, score);
  setLoudness(score.loudness, recording);
  return recording;
}

}  // namespace sounds
