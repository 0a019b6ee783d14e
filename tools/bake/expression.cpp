/*
 * Replaces each `{...}` in a text by its value, and holds the number and loop helpers that go with
 * it. An expression is read by recursive descent: comparison(), sum(), product() and factor() each
 * take their part off the front of `rest_` and leave the tighter operators to the next. Random
 * numbers come from the caller's dice, so the order in which expressions are evaluated decides
 * what they draw.
 */
#include "tools/bake/expression.h"

#include <charconv>
#include <cmath>

#include "stage/geometry.h"

namespace fivedoors::bake {
namespace {

class Evaluator {
 public:
  Evaluator(const std::string& text, const Scope& scope, Dice& dice, const Place& place)
      : text_(text), rest_(text), scope_(scope), dice_(dice), place_(place) {}

  double result() {
    const double value = comparison();
    if (!rest_.empty()) fail("cannot read '" + std::string(rest_) + "'");
    // Division by zero or the root of a negative number is caught here, at the end, not where it
    // happens.
    if (!std::isfinite(value)) fail("the result is no number");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const {
    throw SourceError(place_, "in {" + text_ + "}: " + reason);
  }

  // Leading spaces go even when the sign is not found, so factor() can read a word right after a
  // failed take().
  bool take(std::string_view sign) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!take(sign)) fail("'" + std::string(sign) + "' is missing");
  }

  double comparison() {
    const double left = sum();
    // The two-character signs are tried first, since `<` would also match the start of `<=`. A
    // comparison yields 1 or 0 and does not chain: `1 < 2 < 3` leaves `< 3` over and fails.
    if (take("<=")) return left <= sum();
    if (take(">=")) return left >= sum();
    if (take("==")) return left == sum();
    if (take("!=")) return left != sum();
    if (take("<")) return left < sum();
    if (take(">")) return left > sum();
    return left;
  }

  double sum() {
    for (double value = product();;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take("*")) {
        value *= factor();
      } else if (take("/")) {
        value /= factor();
      } else if (take("%")) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("(")) {
      const double value = comparison();
      expect(")");
      return value;
    }
    std::string word;
    // Numbers, names and functions are gathered alike and told apart by what follows. `1e-3` stops
    // at the minus, so its `1e` is no number.
    for (; !rest_.empty() && (std::isalnum(rest_[0]) || rest_[0] == '_' || rest_[0] == '.');
         rest_.remove_prefix(1)) {
      word += rest_[0];
    }
    if (take("(")) {
      std::vector<double> arguments{comparison()};
      while (take(",")) arguments.push_back(comparison());
      expect(")");
      return call(word, arguments);
    }
    if (isNumber(word)) return toNumber(word, place_);
    if (!scope_.contains(word)) fail("'" + word + "' has no value");
    // A value used in arithmetic must be a number, unlike one that stands alone in its braces.
    return toNumber(scope_.at(word), place_);
  }

  double call(const std::string& name, const std::vector<double>& arguments) {
    const double a = arguments.front();
    const double b = arguments.back();
    if (arguments.size() == 1) {
      if (name == "sin") return std::sin(radians(a));
      if (name == "cos") return std::cos(radians(a));
      if (name == "floor") return std::floor(a);
      if (name == "round") return std::round(a);
      if (name == "abs") return std::abs(a);
      if (name == "sqrt") return std::sqrt(a);
    }
    if (arguments.size() == 2) {
      if (name == "min") return std::min(a, b);
      if (name == "max") return std::max(a, b);
      // Dividing by one more than the maximum keeps the fraction below 1.
      if (name == "rand") return std::lerp(a, b, static_cast<double>(dice_()) / (Dice::max() + 1.0));
    }
    // The first argument is the index, so choices count from 1: pick(2, 10, 20, 30) is 20, and 2.9
    // picks the same. All choices are evaluated, so a rand() in one not picked still uses up a
    // throw.
    if (name == "pick" && a >= 1 && a < static_cast<double>(arguments.size())) {
      return arguments[static_cast<std::size_t>(a)];
    }
    fail("'" + name + "' is no function of these arguments");
  }

  const std::string& text_;
  std::string_view rest_;
  const Scope& scope_;
  Dice& dice_;
  const Place& place_;
};

std::string toText(double number) {
  char digits[64];
  const double rounded = std::round(number * 1000) / 1000 + 0.0;  // Adding 0 turns -0 into 0.
  return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

bool parse(const std::string& text, double& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be read, so `5px` and an empty text are no numbers; neither is `inf`.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

}  // namespace

Dice diceFor(const std::string& name) {
  std::uint32_t seed = 0;
  // Unsigned arithmetic wraps, so long names are fine. `ab` gives 97 * 31 + 98 = 3105.
  for (const unsigned char c : name) seed = seed * 31 + c;
  return Dice(seed);
}

std::string substitute(const std::string& text, const Scope& scope, Dice& dice, const Place& place) {
  std::string result;
  std::size_t done = 0;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) throw SourceError(place, "'{' is never closed");
    const std::string inside = text.substr(open + 1, close - open - 1);
    result.append(text, done, open - done);
    result +=
        scope.contains(inside) ? scope.at(inside) : toText(Evaluator(inside, scope, dice, place).result());
    done = close + 1;
  }
  return result.append(text, done);
}

bool isNumber(const std::string& text) {
  double ignored = 0;
  return parse(text, ignored);
}

double toNumber(const std::string& text, const Place& place) {
  double number = 0;
  if (!parse(text, number)) throw SourceError(place, "'" + text + "' is no number");
  return number;
}

std::vector<std::string> loopValues(const std::vector<std::string>& words, const Place& place) {
  std::vector<std::string> values;
  for (const std::string& word : words) {
    const std::size_t dots = word.find("..");
    if (dots == std::string::npos || !isNumber(word.substr(0, dots))) {
      values.push_back(word);
      continue;
    }
    const double last = toNumber(word.substr(dots + 2), place);
    // `1..4` gives 1, 2, 3, 4 and `0.5..3` gives 0.5, 1.5, 2.5. Steps only go up, so `3..1` gives
    // nothing.
    for (double i = toNumber(word.substr(0, dots), place); i <= last; ++i) values.push_back(toText(i));
  }
  return values;
}

}  // namespace fivedoors::bake
