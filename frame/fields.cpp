/*
 * Lets a holder's members be saved, checked, loaded and reset without the caller knowing their
 * types. Enrolling a member adds an entry with its key, its start value and small functions that
 * read, test and set it; the other methods walk these entries in the order they were added. The
 * entries keep plain pointers, so the members must stay at their addresses for as long as the
 * entries are used.
 */
#include "frame/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace fivedoors {
namespace {

// An empty optional becomes an empty Value, which valueAs turns back into an empty optional.
Value toValue(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

template <class T>
requires std::is_constructible_v<Value, T> Value toValue(const T& value) { return value; }

// True for int and double. A bool is a kind of its own and doesn't count.
bool isNumber(const Value& value) { return valueAs<double>(value).has_value(); }

}  // namespace

Value toValue(const std::vector<int>& numbers) { return List(numbers.begin(), numbers.end()); }

// The outer optional tells whether the value fits the type. For an optional string the inner one
// may be empty as well, which is a valid result and not a failure.
template <class T>
std::optional<T> valueAs(const Value& value) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (std::holds_alternative<std::monostate>(value)) return std::make_optional<T>();
    if (const auto* text = std::get_if<std::string>(&value)) return std::make_optional<T>(*text);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    const auto* list = std::get_if<List>(&value);
    if (list == nullptr) return std::nullopt;
    T numbers;
    for (const auto& element : *list) {
      // One element that isn't an int refuses the whole list, even 3.0, which would pass as a
      // single int.
      if (!std::holds_alternative<int>(element)) return std::nullopt;
      numbers.push_back(std::get<int>(element));
    }
    return numbers;
  } else {
    if (const auto* exact = std::get_if<T>(&value)) return *exact;
    // A store does not tell 3 from 3.0.
    if constexpr (std::is_same_v<T, double>) {
      if (const auto* whole = std::get_if<int>(&value)) return *whole;
    } else if constexpr (std::is_same_v<T, int>) {
      const auto* real = std::get_if<double>(&value);
      // So 3.0 gives 3, while 3.5, 3e10 and NaN give nothing. The range is tested before the cast
      // because casting a double that doesn't fit an int is undefined.
      if (real != nullptr && *real == std::floor(*real) &&
          std::abs(*real) <= std::numeric_limits<int>::max()) {
        return static_cast<int>(*real);
      }
    }
  }
  return std::nullopt;
}

// Only the member's address is stored here and its value isn't read, so a member can be enrolled
// in its own initialiser, with the returned start as its value. `set` unwraps without a test, so
// `accepts` must have agreed first.
template <class T>
T Fields::enrol(std::string key, T* member, T start) {
  fields_.push_back({.key = std::move(key),
                     .member = member,
                     .start = toValue(start),
                     .get = [member] { return toValue(*member); },
                     .accepts = [](const Value& value) { return valueAs<T>(value).has_value(); },
                     .set = [member](const Value& value) { *member = *valueAs<T>(value); }});
  return start;
}

// The templates are defined in this file, so other files can link only against the types
// instantiated below. A new field type needs a line here.
#define FIELD_TYPE(...)                                      \
  template std::optional<__VA_ARGS__> valueAs(const Value&); \
  template __VA_ARGS__ Fields::enrol(std::string, __VA_ARGS__*, __VA_ARGS__)
FIELD_TYPE(bool);
FIELD_TYPE(int);
FIELD_TYPE(double);
FIELD_TYPE(std::string);
FIELD_TYPE(std::optional<std::string>);
FIELD_TYPE(std::vector<int>);
FIELD_TYPE(List);

// Keys are paired with flags by position. From "a, b" the first pass takes "a" and leaves ", b",
// whose separators the next pass skips. There must be at least as many keys as flags; further keys
// are ignored.
Fields::Enrolled Fields::enrolFlagList(std::string_view keys, const std::vector<bool*>& flags) {
  for (bool* flag : flags) {
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find(','));
    keys.remove_prefix(key.size());
    *flag = enrol(std::string(key), flag, false);
  }
  return {};
}

void Fields::carry(const Record& keys) {
  for (const auto& [key, start] : keys) {
    // Carried keys have no member, so their values live in carried_. The entry keeps this address,
    // so the container must not move its elements as it grows.
    Value* kept = &carried_.emplace_back(start);
    const auto sameKind = [start = start](const Value& value) {
      // Numbers are interchangeable here: a start of 1 accepts 2.5, which is stored as it is and
      // not converted.
      return value.index() == start.index() || (isNumber(value) && isNumber(start));
    };
    fields_.push_back(
        {key, kept, start, [kept] { return *kept; }, sameKind, [kept](const Value& v) { *kept = v; }});
  }
}

Record Fields::record() const {
  Record record;
  record.reserve(fields_.size());
  for (const Field& field : fields_) record.emplace_back(field.key, field.get());
  return record;
}

// Reports just the first fault, in the order of enrolment, and changes no field.
std::optional<std::string> Fields::faultIn(const Store& store) const {
  for (const Field& field : fields_) {
    const std::optional<Value> value = store.read(field.key);
    if (!value) return '"' + field.key + "\" is missing";
    if (!field.accepts(*value)) return '"' + field.key + "\" is of a wrong kind";
  }
  return std::nullopt;
}

void Fields::load(const Store& store) {
  for (const Field& field : fields_) {
    // A missing or unfitting value is skipped and the field keeps what it had, so a load can be
    // partial. faultIn tells beforehand whether it would be.
    if (const auto value = store.read(field.key); value && field.accepts(*value)) field.set(*value);
  }
}

void Fields::resetFields() {
  for (const Field& field : fields_) field.set(field.start);
}

const Fields::Field& Fields::fieldAt(const void* member) const {
  // Fields are found by address, so the pointer must be the one that was enrolled; a copy of the
  // member isn't recognised and throws.
  const auto found = std::ranges::find(fields_, member, &Field::member);
  if (found == fields_.end()) throw std::logic_error("not a saved field");
  return *found;
}

std::string Fields::keyOf(const void* member) const { return fieldAt(member).key; }

}  // namespace fivedoors
