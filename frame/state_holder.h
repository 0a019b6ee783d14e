#pragma once

#include <concepts>
#include <initializer_list>

#include "frame/fields.h"

namespace fivedoors {

/// The facts of one game. They outlive its document, which is made anew at each visit.
class StateHolder : public Fields {
 public:
  StateHolder(Device& device, std::string storeName) : device_(device), storeName_(std::move(storeName)) {}

  /// The game's store.
  Store& so() const { return device_.store(storeName_); }
  const std::string& storeName() const { return storeName_; }

  /// Gives every field its start value.
  void reset_fun() {
    resetFields();
    HitClip = false;
  }

  SAVED(int, lastFrame, 0);  ///< The view entered last.
  SAVED(int, TopCount, 0);   ///< The slot whose close-up is open, or 0.
  bool HitClip = false;      ///< A close-up is open. Only some games save it.

 private:
  Device& device_;
  std::string storeName_;
};

/// Names a field of some game's state holder, so that a table can refer to it: `&MyVar2::seen_1`.
template <class T>
class FieldRef {
 public:
  constexpr FieldRef() = default;
  template <std::derived_from<StateHolder> Holder>
  constexpr FieldRef(T Holder::*member) : member_(static_cast<T StateHolder::*>(member)) {}

  explicit operator bool() const { return member_ != nullptr; }
  T& in(StateHolder& facts) const { return facts.*member_; }
  const T& in(const StateHolder& facts) const { return facts.*member_; }

 private:
  T StateHolder::*member_ = nullptr;
};

using Flag = FieldRef<bool>;

/// One flag, several that must all be set, or any other test.
class Condition {
 public:
  Condition() = default;
  Condition(std::initializer_list<Flag> flags) : flags_(flags) {}
  Condition(std::convertible_to<Flag> auto flag) : flags_{flag} {}
  Condition(std::predicate auto test) : test_(std::move(test)) {}

  /// Whether anything is asked for at all.
  explicit operator bool() const { return !flags_.empty() || test_; }
  /// True if nothing is asked for.
  bool holdsIn(const StateHolder& facts) const {
    for (const Flag flag : flags_) {
      if (!flag.in(facts)) return false;
    }
    return !test_ || test_();
  }

 private:
  std::vector<Flag> flags_;
  std::function<bool()> test_;
};

}  // namespace fivedoors
