#pragma once

#include <filesystem>

#include "platform/log.h"

namespace fivedoors {

/// The folder of the stores, held for as long as this object lives. Two apps on one folder would each save
/// over the other's progress, so the second is refused. The lock is the system's, and ends with the process.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws std::runtime_error, in one line that names the folder, if it cannot
  /// be written or another app holds it. A file system without locks is only logged.
  DataFolder(const std::filesystem::path& folder, const Log& log);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace fivedoors
