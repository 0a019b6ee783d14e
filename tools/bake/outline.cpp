/*
 * Reads clip files into trees by indentation, then expands the trees into plain entries. Reading
 * also collects the macros, so both folders are read before either is expanded. During expansion
 * each block gets its own copy of the scope, while the dice and the stack of bodies are shared.
 */
#include "tools/bake/outline.h"

#include <sstream>

#include "tools/bake/expression.h"

namespace fivedoors::bake {
namespace {

struct Line {
  Place place;
  std::size_t indent = 0;
  std::string text;
  std::vector<Line> below;
};
using Lines = std::vector<Line>;

// Cutting the text also ends the loop. A text of blanks comes out empty, since npos + 1 is 0.
std::string withoutComment(std::string text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text.compare(i, 2, "//") == 0) text.resize(i);
  }
  return text.erase(text.find_last_not_of(" \r") + 1);
}

Lines readLines(const std::filesystem::path& file) {
  Lines top;
  std::istringstream source(readFile(file));
  int number = 0;
  for (std::string raw; std::getline(source, raw);) {
    Line line{.place = {file, ++number}, .text = withoutComment(raw)};
    // The joined line keeps the number of its first part, which is where errors point.
    while (line.text.ends_with('\\') && std::getline(source, raw)) {
      ++number;
      line.text.back() = ' ';
      line.text += withoutComment(raw);
    }
    if (line.text.empty()) continue;
    if (line.text.find('\t') != std::string::npos) throw SourceError(line.place, "indent with spaces");
    line.indent = line.text.find_first_not_of(' ');
    line.text.erase(0, line.indent);

    // Walks down the last line of each level while its indent is smaller. After indents 0, 4 and
    // 8, a line at 4 lands beside the first 4, whereas a line at 2 meets that 4 and is refused.
    Lines* block = &top;
    while (!block->empty() && block->back().indent < line.indent) block = &block->back().below;
    if (!block->empty() && block->back().indent != line.indent) {
      throw SourceError(line.place, "its indentation matches no line above");
    }
    block->push_back(std::move(line));
  }
  return top;
}

class Expander {
 public:
  /// Learns the folder's macros, which replace any of the same name, and returns its files.
  std::vector<Lines> read(const std::filesystem::path& folder) {
    std::vector<Lines> files;
    std::map<std::string, Line> found;
    for (const auto& file : filesOf(folder, ".clip")) {
      for (const Line& line : files.emplace_back(readLines(file))) {
        const auto words = split(line.text, ' ');
        if (words[0] != "define") continue;
        if (words.size() < 2 || !found.emplace(words[1], line).second) {
          throw SourceError(line.place, "'define' needs a name that is not taken");
        }
      }
    }
    // merge passes over names that `found` already has, so the folder read later wins.
    found.merge(macros_);
    macros_ = std::move(found);
    return files;
  }

  std::vector<Entry> expand(const std::vector<Lines>& files) {
    std::vector<Entry> entries;
    for (const Lines& file : files) {
      // Fresh dice for each file keep its rolls the same when another file changes.
      if (!file.empty()) dice_ = diceFor(file.front().place.file.filename());
      expand(file, {}, entries);
    }
    return entries;
  }

 private:
  static constexpr std::size_t kDeepestUse = 30;

  // The scope is a copy, so a `let` holds until the end of its block and does not leak out. A line
  // that fits no form, such as a `let` with too few words, becomes an ordinary entry.
  void expand(const Lines& lines, Scope scope, std::vector<Entry>& out) {
    for (const Line& line : lines) {
      if (line.text.starts_with("define ")) continue;
      const auto words = split(substitute(line.text, scope, dice_, line.place), ' ');
      if (words.empty()) continue;
      if (words[0] == "let" && words.size() == 3) {
        scope[words[1]] = unquoted(words[2]);
      } else if (words[0] == "if" && words.size() == 2) {
        if (toNumber(words[1], line.place) != 0) expand(line.below, scope, out);
      } else if (words[0] == "for") {
        repeat(line, words, scope, out);
      } else if (words[0] == "use") {
        use(line, words, scope, out);
      } else if (words == std::vector<std::string>{"body"} && !bodies_.empty()) {
        out.insert(out.end(), bodies_.back().begin(), bodies_.back().end());
      } else {
        Entry entry{line.place, words};
        expand(line.below, scope, entry.below);
        out.push_back(std::move(entry));
      }
    }
  }

  static void bind(const std::vector<std::string>& names, const std::vector<std::string>& values,
                   Scope& scope, const Place& place) {
    if (names.size() != values.size()) {
      throw SourceError(
          place, std::to_string(names.size()) + " values are needed, not " + std::to_string(values.size()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) scope[names[i]] = unquoted(values[i]);
  }

  void repeat(const Line& line, const std::vector<std::string>& words, Scope scope, std::vector<Entry>& out) {
    if (words.size() < 4 || words[2] != "in") throw SourceError(line.place, "write 'for NAME in VALUES'");
    int index = 0;
    for (const std::string& value : loopValues({words.begin() + 3, words.end()}, line.place)) {
      // Counts from 1. With `for a,b in 1,x 2,y` the first round has index 1, a = 1 and b = x.
      scope["index"] = std::to_string(++index);
      bind(split(words[1], ','), split(value, ','), scope, line.place);
      expand(line.below, scope, out);
    }
  }

  void use(const Line& line, const std::vector<std::string>& words, Scope scope, std::vector<Entry>& out) {
    if (words.size() < 2 || !macros_.contains(words[1])) {
      throw SourceError(line.place, "nothing is defined by that name");
    }
    // There is one body for each macro being worked out, so 31 nested uses pass and the next one
    // throws.
    if (bodies_.size() > kDeepestUse) throw SourceError(line.place, "'" + words[1] + "' uses itself");
    const Line& macro = macros_.at(words[1]);
    const auto header = split(macro.text, ' ');

    std::vector<Entry> body;
    // Worked out before the parameters are bound and before the push, so that the body sees the
    // caller's variables and a `body` line in it stands for that of the enclosing use.
    expand(line.below, scope, body);
    bind({header.begin() + 2, header.end()}, {words.begin() + 2, words.end()}, scope, line.place);
    bodies_.push_back(std::move(body));
    expand(macro.below, scope, out);
    bodies_.pop_back();
  }

  std::map<std::string, Line> macros_;
  std::vector<std::vector<Entry>> bodies_;  // What stands below each `use` that is being worked out.
  Dice dice_;
};

}  // namespace

Outline readOutline(const std::filesystem::path& art, const std::string& pack) {
  Expander expander;
  // The common folder goes first, so that the pack's macros replace the common ones, even where
  // common files use them.
  const auto common = expander.read(art / kCommon);
  const auto own = expander.read(art / pack);
  return {.own = expander.expand(own), .common = expander.expand(common)};
}

}  // namespace fivedoors::bake
