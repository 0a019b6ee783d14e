// fivedoors-sounds SOUNDFONT INSTRUMENTS SCORE OUTPUT
// Plays a score into a file of raw samples (32-bit floats, stereo, 44100 a second), which sox then encodes.

#include <exception>
#include <fstream>
#include <iostream>

#include "tools/sounds/render.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: fivedoors-sounds SOUNDFONT INSTRUMENTS SCORE OUTPUT\n";
    return 2;
  }
  try {
    const sounds::Recording recording = sounds::render(sounds::readScore({argv[2], argv[3]}), argv[1]);
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(argv[4], std::ios::binary);
    out.write(reinterpret_cast<const char*>(recording.data()),
              static_cast<std::streamsize>(recording.size() * sizeof recording[0]));
    out.close();
  } catch (const std::exception& error) {
    std::cerr << "cannot play " << argv[3] << ":\n" << error.what() << '\n';
    return 1;
  }
}
