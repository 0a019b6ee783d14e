#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/device.h"

/// Declares a member of a `Fields` class with its start value. It is saved under its own name.
#define SAVED(Type, name, ...) Type name = enrol(#name, &name, Type{__VA_ARGS__})

/// Declares flags that start false, each saved under its own name. `group` only says what they are.
#define SAVED_FLAGS(group, ...) \
  bool __VA_ARGS__;             \
  [[no_unique_address]] Enrolled group = enrolFlags(#__VA_ARGS__, __VA_ARGS__)

namespace fivedoors {

using Record = std::vector<std::pair<std::string, Value>>;

/// Members that are declared once, and from that are reset, saved, checked and loaded.
class Fields {
 public:
  Fields() = default;
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  /// The saved fields as they stand.
  Record record() const;
  /// What keeps the store from being loaded: a key that is missing or of a wrong kind.
  std::optional<std::string> faultIn(const Store& store) const;
  /// Reads the keys that are sound and leaves the other fields alone.
  void load(const Store& store);
  /// The key of a field, given its address.
  std::string keyOf(const void* member) const;

 protected:
  struct Enrolled {};

  void resetFields();

  template <class T>
  T enrol(std::string key, T* member, T start);
  Enrolled enrolFlags(std::string_view keys, auto&... flags) { return enrolFlagList(keys, {&flags...}); }
  /// Keys that the record carries although nothing uses them. Each keeps the kind of its start value.
  void carry(const Record& keys);

 private:
  struct Field {
    std::string key;
    const void* member;
    Value start;
    std::function<Value()> get;
    std::function<bool(const Value&)> accepts;
    std::function<void(const Value&)> set;
  };

  Enrolled enrolFlagList(std::string_view keys, const std::vector<bool*>& flags);
  const Field& fieldAt(const void* member) const;

  std::vector<Field> fields_;
  std::deque<Value> carried_;
};

/// A stored value as a field's type, or none if it is of another kind.
template <class T>
std::optional<T> valueAs(const Value& value);

Value toValue(const std::vector<int>& numbers);

}  // namespace fivedoors
