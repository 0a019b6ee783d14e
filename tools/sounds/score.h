// A sound as its source file describes it. docs/sounds.md explains the format.
#pragma once

#include <filesystem>
#include <vector>

namespace sounds {

struct Partial {
  double ratio = 1;  // of the note's frequency
  double level = 1;
};

// Times are in seconds.
struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.004;
  double decay = 0;    // to die away at middle C; 0 holds the note
  double damping = 0;  // how much sooner higher tones die
  double release = 0.1;
  double vibratoRate = 0;
  double vibratoCents = 0;
  double chorusCents = 0;
  double scoopSemitones = 0;  // the note slides in from this far off
  double scoopTime = 0.05;
  double noiseLevel = 0;
  double noiseRatio = 1;  // the middle of the noise's band, over the note's frequency
  double noiseDecay = 0;  // 0 lasts as long as the note
};

struct Note {
  double start = 0;
  double length = 0;
  int key = 60;  // semitones; 60 is middle C
  double strength = 1;
};

struct Part {
  Instrument instrument;
  double level = 0;  // dB
  double pan = 0;    // -1 left to 1 right
  std::vector<Note> notes;
};

struct Score {
  double length = 0;
  bool loops = false;
  double loudness = -24;  // mean level of the finished sound, dB below full scale
  double roomTime = 0;
  double roomLevel = 0;
  std::vector<Part> parts;
};

// Reads the files as one text. Throws "file:line: reason" at a mistake.
Score readScore(const std::vector<std::filesystem::path>& files);

}  // namespace sounds
