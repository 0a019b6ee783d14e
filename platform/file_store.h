#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/log.h"
#include "stage/device.h"

namespace fivedoors {

/// A store that lasts as one JSON object in `<folder>/<name>.json`. Its folder is made by the first flush.
class FileStore : public Store {
 public:
  /// A file that cannot be read as a store is renamed to `<name>.json.damaged`, and the store starts empty.
  FileStore(const std::filesystem::path& folder, const std::string& name, Log log);

  std::optional<Value> read(const std::string& key) const override;
  void write(const std::string& key, Value value) override;
  bool flush() override;
  void clear() override;
  bool empty() const override { return values_.empty(); }

 private:
  void load();
  void keepAside(const std::string& reason);

  std::filesystem::path file_;
  Log log_;
  std::map<std::string, Value> values_;
};

/// The stores of one folder, each opened when it is first asked for.
class FileStores {
 public:
  FileStores(std::filesystem::path folder, Log log) : folder_(std::move(folder)), log_(std::move(log)) {}

  Store& open(const std::string& name) {
    return stores_.try_emplace(name, folder_, name, log_).first->second;
  }

 private:
  std::filesystem::path folder_;
  Log log_;
  std::map<std::string, FileStore> stores_;
};

}  // namespace fivedoors
