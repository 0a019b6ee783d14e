/*
 * Gives a test a folder of its own under the system's temporary directory, with short ways to
 * write and read files in it, and removes it with all its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fivedoors {

/// An empty folder that lasts as long as a test.
class Scratch {
 public:
  Scratch() {
    // mkdtemp replaces the six X's in place, so it needs a string that it may change.
    std::string name = (std::filesystem::temp_directory_path() / "fivedoors-XXXXXX").string();
    folder_ = mkdtemp(name.data());
  }
  // A copy would remove the folder while the other still uses it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { std::filesystem::remove_all(folder_); }

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

  std::filesystem::path write(const std::string& name, const std::string& content) const {
    std::ofstream(folder_ / name) << content;
    return folder_ / name;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace fivedoors
