#pragma once

#include <string>
#include <vector>

#include "tools/bake/source.h"

namespace fivedoors::bake {

/// A line of a clip file with the lines indented below it.
struct Entry {
  Place place;
  std::vector<std::string> words;
  std::vector<Entry> below;
};

struct Outline {
  std::vector<Entry> own;
  std::vector<Entry> common;
};

/// The clip files of a pack and the common ones, with every `for`, `if`, `let`, `use` and `{…}` worked out.
Outline readOutline(const std::filesystem::path& art, const std::string& pack);

}  // namespace fivedoors::bake
