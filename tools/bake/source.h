#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fivedoors::bake {

/// A line of a source file.
struct Place {
  std::filesystem::path file;
  int line = 0;

  std::string text() const { return file.string() + ':' + std::to_string(line); }
};

/// A mistake in the art.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& reason)
      : std::runtime_error(place.text() + ": error: " + reason) {}
};

inline const std::string kCommon = "common";

std::string readFile(const std::filesystem::path& file);
/// Whole or not at all, even while another bake writes the same file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
/// Below the folder, in order of their names.
std::vector<std::filesystem::path> filesOf(const std::filesystem::path& folder, const std::string& extension);

/// Splits at each separator that stands outside quotes and brackets. Empty pieces are dropped.
std::vector<std::string> split(const std::string& text, char separator);
std::string unquoted(const std::string& text);

}  // namespace fivedoors::bake
