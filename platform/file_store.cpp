/*
 * Holds a store's values in a map and mirrors them in one JSON file. The constructor loads the
 * file once; from then on reads and writes touch only the map, and flush puts the whole map on
 * disk, so a write without a later flush is lost with the object. toValue and ToJson translate in
 * the two directions. System errors in flush and clear go to the log instead of the caller.
 */
#include "platform/file_store.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/lasting_file.h"

namespace fivedoors {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uintmax_t kLargestFile = 1 << 20;  // A whole record is about 5 kB.

bool isInt(const json& from) {
  using Limits = std::numeric_limits<int>;
  // A double holds every int exactly, so this comparison is exact at both ends. 3000000000 fails
  // it and toValue keeps it as a double, where get<int> would have mangled it.
  return from.is_number_integer() && from.get<double>() >= Limits::min() &&
         from.get<double>() <= Limits::max();
}

std::optional<Value> toValue(const json& from) {
  if (from.is_null()) return Value();
  if (from.is_boolean()) return from.get<bool>();
  if (isInt(from)) return from.get<int>();
  if (from.is_number()) return from.get<double>();
  if (from.is_string()) return from.get<std::string>();
  if (!from.is_array()) return std::nullopt;
  List list;
  for (const json& element : from) {
    if (isInt(element)) {
      list.emplace_back(element.get<int>());
    } else if (element.is_string()) {
      list.emplace_back(element.get<std::string>());
    } else {
      // One element of another kind, as in [1, true], rejects the whole list, and load then passes
      // over that key.
      return std::nullopt;
    }
  }
  return list;
}

struct ToJson {
  // Takes the plain kinds. For an empty value or a list the exact overloads below win over this
  // template.
  json operator()(const auto& plain) const { return plain; }
  json operator()(std::monostate) const { return nullptr; }
  json operator()(const List& list) const {
    json array = json::array();
    for (const auto& element : list) array.push_back(std::visit(*this, element));
    return array;
  }
};

}  // namespace

FileStore::FileStore(const fs::path& folder, const std::string& name, Log log)
    : file_(fs::absolute(folder / (name + ".json"))), log_(std::move(log)) {
  load();
}

std::optional<Value> FileStore::read(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void FileStore::write(const std::string& key, Value value) { values_[key] = std::move(value); }

bool FileStore::flush() {
  json object = json::object();
  for (const auto& [key, value] : values_) object[key] = std::visit(ToJson(), value);
  try {
    // Bytes that are not UTF-8 are replaced, since dump would otherwise throw an exception that is
    // no system_error and would escape the catch below.
    replaceLastingly(file_, object.dump(1, ' ', false, json::error_handler_t::replace) + '\n');
    return true;
  } catch (const std::system_error& error) {
    log_("cannot save " + file_.string() + ": " + error.code().message());
    return false;
  }
}

void FileStore::clear() {
  values_.clear();
  try {
    removeLastingly(file_);
  } catch (const std::system_error& error) {
    log_("cannot clear " + file_.string() + ": " + error.code().message());
  }
}

void FileStore::load() {
  std::error_code error;
  if (!fs::exists(file_, error)) return;
  const std::uintmax_t size = fs::file_size(file_, error);
  if (error) return keepAside("is not a file");
  if (size > kLargestFile) return keepAside("is too large");
  std::ifstream in(file_);
  if (!in) return keepAside("cannot be read");
  const json object = json::parse(in, nullptr, /*allow_exceptions=*/false);
  // Broken syntax gives a discarded value, which is no object either, so it ends here just like a
  // valid [1].
  if (!object.is_object()) return keepAside("is not a JSON object");

  for (const auto& [key, stored] : object.items()) {
    if (auto value = toValue(stored)) values_[key] = std::move(*value);
  }
}

void FileStore::keepAside(const std::string& reason) {
  std::error_code error;
  const std::string damaged = file_.string() + ".damaged";
  std::string aside = damaged;
  // Renaming would overwrite an older copy, so the names go on: .damaged, .damaged-2, .damaged-3.
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = damaged + "-" + std::to_string(copy);
  fs::rename(file_, aside, error);
  log_(file_.string() + " " + reason + " and is read as empty; " +
       (error ? "it cannot be kept aside: " + error.message() : "it is kept as " + aside));
}

}  // namespace fivedoors
