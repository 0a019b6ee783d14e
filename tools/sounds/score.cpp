/*
 * Turns the text of sound files into a Score whose notes have absolute times in seconds. A Reader
 * goes through the files line by line. An unindented statement sets a value or opens a block, and
 * indented lines fill the block opened last. Parts are held in beats, with their tones still as
 * written, until finish() knows the tempo and the length of the whole piece and can lay out the
 * notes. Order matters: an instrument must be complete before a part names it, and the chords and
 * the beats of a bar must be set before the steps that rely on them.
 */
#include "tools/sounds/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

using Words = std::vector<std::string>;

// Empty pieces are dropped, so a run of spaces separates like a single one and a blank line gives
// no words.
Words split(const std::string& text, char separator) {
  Words words;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

double number(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  // The whole word must be used up, so "12x" is refused instead of read as 12. An empty word would
  // pass that test, hence the second one.
  if (std::from_chars(word.data(), end, value).ptr != end || word.empty()) {
    throw std::runtime_error("'" + word + "' is not a number");
  }
  return value;
}

// "C4" is middle C; "F#3" and "Bb5" are raised and lowered.
int keyOf(const std::string& name) {
  // The position in this string is the number of semitones above C, with a space for each black
  // key: E is 4, F is 5, B is 11.
  const auto step = std::string_view("C D EF G A B").find(name.front());
  if (step == std::string_view::npos || name.size() < 2) {
    throw std::runtime_error("'" + name + "' is not a note");
  }
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const int octave = static_cast<int>(number(name.substr(accidental == 0 ? 1 : 2)));
  // C4 gives 12 * 5 + 0 = 60, and Bb5 gives 12 * 6 + 11 - 1 = 82.
  return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

// Gives the numbers that follow a statement's first word to `targets`.
void assign(const Words& words, const std::vector<double*>& targets) {
  if (words.size() != targets.size() + 1) {
    throw std::runtime_error("'" + words[0] + "' takes " + std::to_string(targets.size()) + " number(s)");
  }
  for (size_t i = 0; i < targets.size(); ++i) *targets[i] = number(words[i + 1]);
}

// One written sound or rest of a part. Times are in beats.
struct Step {
  Words tones;  // note names and numbers of chord tones; none for a rest
  double start = 0;
  double length = 0;
};

// A part as read so far. The beats double as the start of its next step.
struct WrittenPart {
  Part part;
  double octave = 0;
  // In beats: the least time a note sounds, as far as its bar allows.
  double ring = 0;
  std::vector<Step> steps;
  double beats = 0;
  double stepLength = 1;  // holds until a step gives another
};

class Reader {
 public:
  void read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      // Without a "//", find gives npos and substr keeps the whole line. A line with only a
      // comment has no words, so it doesn't close a block.
      const Words words = split(line.substr(0, line.find("//")), ' ');
      if (words.empty()) continue;
      try {
        line.front() == ' ' ? readIndented(words) : readStatement(words);
      } catch (const std::runtime_error& error) {
        // The errors thrown below know only the words, so the place is put before them here.
        throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
      }
    }
  }

  // To be called once, after the last file, since it appends to the score's parts. The piece lasts
  // as long as its chords or its longest part, whichever is longer.
  Score finish() {
    double beats = static_cast<double>(chords_.size()) * beatsPerBar_;
    for (const WrittenPart& written : parts_) beats = std::max(beats, written.beats);
    score_.length = beats * secondsPerBeat();
    for (const WrittenPart& written : parts_) score_.parts.push_back(perform(written, beats));
    return score_;
  }

 private:
  enum class Block { none, instrument, chords, part };

  double secondsPerBeat() const { return 60 / tempo_; }

  void readStatement(const Words& words) {
    const std::string& word = words[0];
    // Every statement closes the block before it, so an indented line under "tempo", say, is
    // refused.
    block_ = Block::none;
    if (word == "tempo") return assign(words, {&tempo_});
    if (word == "beats") return assign(words, {&beatsPerBar_});
    if (word == "loudness") return assign(words, {&score_.loudness});
    if (word == "room") return assign(words, {&score_.roomTime, &score_.roomLevel});
    if (word == "loop") {
      score_.loops = true;
    } else if (word == "chords") {
      block_ = Block::chords;
    } else if (word == "instrument" && words.size() == 2) {
      block_ = Block::instrument;
      // Naming an instrument again goes on with the same entry. The pointer stays valid because a
      // map doesn't move its elements when others are added.
      instrument_ = &instruments_[words[1]];
    } else if (word == "part" && words.size() % 2 == 0) {
      // The words are "part", an instrument, then pairs of option and value, so their number is
      // even.
      block_ = Block::part;
      beginPart(words);
    } else {
      throw std::runtime_error("cannot read this '" + word + "' line");
    }
  }

  void readIndented(const Words& words) {
    switch (block_) {
      case Block::instrument:
        return readTrait(words, *instrument_);
      case Block::chords:
        return readChords(words);
      case Block::part:
        return readSteps(words, parts_.back());
      case Block::none:
        throw std::runtime_error("an indented line belongs under 'instrument', 'chords' or 'part'");
    }
  }

  static void readTrait(const Words& words, Instrument& to) {
    const std::string& word = words[0];
    if (word == "level") return assign(words, {&to.level});
    if (word == "scoop") return assign(words, {&to.scoopSemitones, &to.scoopTime});
    if (word == "program") {
      double program = 0;
      assign(words, {&program});
      if (program < 1 || program > 128 || program != std::floor(program)) {
        throw std::runtime_error("a program is a whole number from 1 to 128");
      }
      to.program = static_cast<int>(program);
      return;
    }
    if (word != "drum" || words.size() < 2) throw std::runtime_error("an instrument has no '" + word + "'");
    for (size_t i = 1; i < words.size(); ++i) {
      const Words pair = split(words[i], ':');
      if (pair.size() > 2) throw std::runtime_error("a drum is KEY for any note, or NOTE:KEY");
      const double key = number(pair.back());
      if (key < 0 || key > 127 || key != std::floor(key)) throw std::runtime_error("a key is from 0 to 127");
      // "36" stores 36 under kAnyNote, while "C4:38" stores 38 under key 60. A later entry for the
      // same note replaces the earlier.
      to.drums[pair.size() == 1 ? kAnyNote : keyOf(pair[0])] = static_cast<int>(key);
    }
  }

  void readChords(const Words& words) {
    std::vector<int> chord;
    for (const std::string& word : words) {
      if (word == "|") {
        chords_.push_back(std::move(chord));
        chord.clear();
      } else {
        chord.push_back(keyOf(word));
      }
    }
    // The chord under way lives only as long as this call, so it can't continue on the next line.
    if (!chord.empty()) throw std::runtime_error("a chord ends with '|'");
  }

  void beginPart(const Words& words) {
    const auto instrument = instruments_.find(words[1]);
    if (instrument == instruments_.end()) throw std::runtime_error("no instrument '" + words[1] + "'");
    WrittenPart& written = parts_.emplace_back();
    // This is a copy: traits given to the instrument after this line don't reach the part.
    written.part.instrument = instrument->second;
    const std::map<std::string, double*> options{{"level", &written.part.level},
                                                 {"pan", &written.part.pan},
                                                 {"octave", &written.octave},
                                                 {"ring", &written.ring}};
    for (size_t i = 2; i < words.size(); i += 2) {
      if (!options.contains(words[i])) throw std::runtime_error("a part has no '" + words[i] + "'");
      *options.at(words[i]) = number(words[i + 1]);
    }
  }

  void readSteps(const Words& words, WrittenPart& written) const {
    for (const std::string& word : words) {
      if (word == "|") {
        // Beats are counted from the start of the part, not from the last "|". With 4 beats to a
        // bar, 8 passes and 7.5 is off by 0.5; the tolerance absorbs rounding in sums of
        // fractions.
        if (std::abs(std::remainder(written.beats, beatsPerBar_)) > 1e-6) {
          throw std::runtime_error("a bar has too many or too few beats");
        }
        continue;
      }
      const size_t colon = word.find(':');
      if (colon != std::string::npos) written.stepLength = number(word.substr(colon + 1));
      if (written.stepLength <= 0) throw std::runtime_error("'" + word + "' takes no time");
      const std::string what = word.substr(0, colon);
      // A "~" lengthens the step before it, even across a bar line. As the first step of a part it
      // has nothing to lengthen, and fails below as an unknown note.
      if (what == "~" && !written.steps.empty()) {
        written.steps.back().length += written.stepLength;
      } else {
        const Words tones = what == "-" ? Words{} : split(what, '+');
        for (const std::string& tone : tones) {  // fails here, at its line
          // The drum is looked up after the octave shift, so with octave -1 a written C4 needs an
          // entry for key 48.
          const int key = keyAt(tone, written.beats) + static_cast<int>(12 * written.octave);
          const auto& drums = written.part.instrument.drums;
          if (!drums.empty() && !drums.contains(key) && !drums.contains(kAnyNote)) {
            throw std::runtime_error("no drum plays " + tone);
          }
        }
        written.steps.push_back({tones, written.beats, written.stepLength});
      }
      written.beats += written.stepLength;
    }
  }

  // A digit names a tone of the bar's chord, counted from its first.
  int keyAt(const std::string& tone, double beat) const {
    if (tone.front() < '1' || tone.front() > '9') return keyOf(tone);
    // The small addition keeps a beat that rounding left just short of a bar line from taking the
    // previous bar's chord.
    const auto bar = static_cast<size_t>(beat / beatsPerBar_ + 1e-6);
    const auto index = static_cast<size_t>(number(tone)) - 1;
    if (bar >= chords_.size() || index >= chords_[bar].size()) {
      throw std::runtime_error("bar " + std::to_string(bar + 1) + " has no chord tone " + tone);
    }
    return chords_[bar][index];
  }

  // In a loop, a part that is shorter than the piece repeats.
  Part perform(const WrittenPart& written, double beats) const {
    constexpr double kOffBeatStrength = 0.85;
    Part part = written.part;
    // A part without beats would never advance the offset. In a piece of 16 beats, a looped part
    // of 4 starts at 0, 4, 8 and 12.
    for (double offset = 0; offset < beats && written.beats > 0; offset += written.beats) {
      for (const Step& step : written.steps) {
        const double start = offset + step.start;
        if (start >= beats) break;
        // The remainder is the distance to the nearest bar line, so a start slightly before or
        // after it counts too.
        const bool opensBar = std::abs(std::remainder(start, beatsPerBar_)) < 1e-6;
        // Strings ring on, but not into the next bar's harmony.
        const double restOfBar = beatsPerBar_ - std::fmod(start, beatsPerBar_);
        // With 4 beats to a bar, a step of 1 at beat 5 with a ring of 4 has 3 beats left and
        // sounds for 3. A step written longer than that keeps its own length.
        const double length = std::max(step.length, std::min(written.ring, restOfBar));
        for (const std::string& tone : step.tones) {
          // Tones are looked up again at the repeated start, so a pattern in chord digits follows
          // the harmony of each bar it lands in.
          part.notes.push_back({.start = start * secondsPerBeat(),
                                .length = length * secondsPerBeat(),
                                .key = keyAt(tone, start) + static_cast<int>(12 * written.octave),
                                .strength = opensBar ? 1 : kOffBeatStrength});
        }
      }
      if (!score_.loops) break;
    }
    return part;
  }

  Score score_;
  double tempo_ = 60;
  double beatsPerBar_ = 4;
  std::map<std::string, Instrument> instruments_;
  std::vector<std::vector<int>> chords_;
  std::vector<WrittenPart> parts_;
  Block block_ = Block::none;
  Instrument* instrument_ = nullptr;
};

}  // namespace

// A single Reader takes all files in the given order, so a part can use an instrument from an
// earlier file.
Score readScore(const std::vector<std::filesystem::path>& files) {
  Reader reader;
  for (const auto& file : files) reader.read(file);
  return reader.finish();
}

}  // namespace sounds
