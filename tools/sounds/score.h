// A sound as its source file describes it. docs/sounds.md explains the format.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

namespace sounds {

// Times are in seconds.
struct Instrument {
  int program = 1;  // in General MIDI, from 1 to 128
  // A percussion sound: the key of the soundfont's drum kit that each written note plays. A key under
  // kAnyNote serves every note that has none of its own.
  std::map<int, int> drums;
  double level = 0;           // dB, to even out how loud the soundfont's instruments are
  double scoopSemitones = 0;  // the note slides in from this far off
  double scoopTime = 0.05;
};

inline constexpr int kAnyNote = -1;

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
