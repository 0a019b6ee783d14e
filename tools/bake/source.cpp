/*
 * Helpers without shared state that move whole files in and out of memory, list them and cut up
 * their text.
 */
#include "tools/bake/source.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace fivedoors::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  // The draft lies in the target's folder, so the rename stays within one file system and replaces
  // the old file in one step. The random suffix keeps two bakes off each other's draft.
  const fs::path draft = file.string() + '.' + std::to_string(std::random_device()());
  if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

std::vector<fs::path> filesOf(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  bool quoted = false;
  int depth = 0;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '(') - (c == ')');
    // With ',' as separator, `a,f(b,c)` gives `a` and `f(b,c)`. Quotes stay in the pieces, for
    // unquoted to take off.
    if (c == separator && !quoted && depth == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  std::erase(pieces, "");
  return pieces;
}

std::string unquoted(const std::string& text) {
  // A lone quote is both front and back, hence the check of the length.
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace fivedoors::bake
