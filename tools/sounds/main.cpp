// fivedoors-synth INSTRUMENTS SCORE OUTPUT
// Plays a score into a file of raw samples (32-bit floats, stereo, 44100 a second), which sox then encodes.

#include <exception>
#include <fstream>
#include <iostream>

#include "tools/sounds/synth.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: fivedoors-synth INSTRUMENTS SCORE OUTPUT\n";
    return 2;
  }
  try {
    const sounds::Recording recording = sounds::synthesise(sounds::readScore({argv[1], argv[2]}));
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(argv[3], std::ios::binary);
    out.write(reinterpret_cast<const char*>(recording.data()),
              static_cast<std::streamsize>(recording.size() * sizeof recording[0]));
    out.close();
  } catch (const std::exception& error) {
    std::cerr << "cannot play " << argv[2] << ":\n" << error.what() << '\n';
    return 1;
  }
}
