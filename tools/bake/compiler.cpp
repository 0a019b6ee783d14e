/*
 * Compiles the outline of a pack into a flat list of symbols that refer to one another by index,
 * then rasterizes the pictures and writes the result out. The constructor indexes the named clips;
 * clip() leads to timeline(), which calls place() for what a clip holds, and place() calls back
 * into timeline() for clips inside it, so contents are added before their holder. picture() merely
 * queues an order and adds a symbol without its picture. bake() fills those symbols in from
 * several threads, so it has to come after the clip() and picture() calls whose pictures it should
 * contain.
 */
#include "tools/bake/compiler.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace fivedoors::bake {

namespace fs = std::filesystem;

/// Reads a line's words from left to right.
class Compiler::Words {
 public:
  explicit Words(const Entry& entry) : entry_(entry) {
    // In `door = #panel` the first two words are consumed here, so reading goes on at `#panel` and
    // the name is kept aside.
    if (entry.words.size() > 2 && entry.words[1] == "=") {
      instanceName = next();
      next();
    }
  }

  [[noreturn]] void fail(const std::string& reason) const { throw SourceError(entry_.place, reason); }
  bool atEnd() const { return at_ == entry_.words.size(); }
  // The empty string at the end lets take() and atNumber() simply answer no there, without a check
  // of their own.
  std::string peek() const { return atEnd() ? "" : entry_.words[at_]; }
  std::string next() {
    if (atEnd()) fail("something is missing after '" + entry_.words.back() + "'");
    return entry_.words[at_++];
  }
  bool take(std::string_view word) { return peek() == word && (++at_, true); }
  void finish() const {
    if (!atEnd()) fail("'" + peek() + "' means nothing here");
  }

  bool atNumber() const { return isNumber(peek()); }
  double number() { return toNumber(next(), entry_.place); }
  // Braces evaluate their items from left to right, which keeps x before y. Parentheses would not
  // promise that order.
  Point point() { return {number(), number()}; }
  Rect rect() { return {number(), number(), number(), number()}; }

  template <class T>
  T oneOf(const std::map<std::string, T>& choices) {
    const std::string word = next();
    if (!choices.contains(word)) fail("'" + word + "' is not one of the choices");
    return choices.at(word);
  }

  Colour colour() {
    const std::string word = next();
    std::string digits;
    // The short form doubles its digits: `#f80` becomes ff8800, while `#ff8800` is taken as it is.
    for (const char c : word.substr(1)) digits.append(word.size() == 4 ? 2 : 1, c);
    if (word[0] != '#' || digits.size() != 6 || !std::ranges::all_of(digits, ::isxdigit)) {
      fail("'" + word + "' is no colour");
    }
    return std::stoul(digits, nullptr, 16);
  }

  /// `clip [name] [frames]`, if that is what follows.
  std::optional<std::pair<std::string, int>> clipHeader() {
    static const std::set<std::string> kProperties{"at",    "scale", "turn",    "alpha",
                                                   "pivot", "hit",   "through", "hidden"};
    if (!take("clip")) return std::nullopt;
    // The name may be left out, so a number, a span or a property word after `clip` is not taken
    // for one. `clip 12` is a nameless clip of 12 frames, `clip door` a named one of a single
    // frame, and no clip can be called `scale`.
    const bool named = !atEnd() && !atNumber() && peek()[0] != '@' && !kProperties.contains(peek());
    const std::string name = named ? next() : "";
    const int frames = atNumber() ? static_cast<int>(number()) : 1;
    if (frames < 1) fail("a clip has at least one frame");
    return std::pair(name, frames);
  }

  int frame(const std::string& word, const Symbol& of) const {
    const auto label = std::ranges::find(of.labels, word, &Label::name);
    if (label != of.labels.end()) return label->frame;
    // A label wins over a number. A word that is neither becomes 0, which fails the range check
    // below along with fractions and frames past the end.
    const double frame = isNumber(word) ? toNumber(word, entry_.place) : 0;
    if (frame < 1 || frame > of.frames || frame != std::floor(frame)) {
      fail("'" + word + "' is none of the " + std::to_string(of.frames) + " frames of its clip");
    }
    return static_cast<int>(frame);
  }

  std::vector<std::pair<int, int>> spans(const Symbol& of) {
    std::vector<std::pair<int, int>> spans;
    for (const std::string& span : split(next().substr(1), ',')) {
      const std::size_t dash = span.find('-');
      // In a clip of 12 frames, `@1-4,5,9-` gives 1 to 5 and 9 to 12: a span that starts right
      // after the one before it is joined to it, and an open end runs to the last frame. For `5`
      // there is no dash, and npos + 1 wraps to 0, so both ends read the whole word. The first
      // dash divides, so a label that contains one cannot be used here.
      const int first = frame(span.substr(0, dash), of);
      const int last = span.ends_with('-') ? of.frames : frame(span.substr(dash + 1), of);
      if (last < first) fail("the span " + span + " runs backwards");
      if (!spans.empty() && spans.back().second + 1 == first) {
        spans.back().second = last;
      } else {
        spans.emplace_back(first, last);
      }
    }
    if (spans.empty()) fail("'@' needs frames");
    return spans;
  }

  // Returns false without consuming a word, so that the caller can try other properties.
  bool takePose(Pose& pose) {
    if (take("at")) {
      pose.x = number();
      pose.y = number();
    } else if (take("scale")) {
      pose.scaleX = pose.scaleY = number();
      if (atNumber()) pose.scaleY = number();
    } else if (take("turn")) {
      pose.rotation = number();
    } else if (take("alpha")) {
      pose.alpha = number();
    } else {
      return false;
    }
    return true;
  }

  bool takeStyle(TextStyle& style) {
    if (take("size")) {
      style.size = number();
    } else if (take("color")) {
      style.colour = colour();
    } else if (take("outline")) {
      style.outline = colour();
    } else if (take("font")) {
      style.font = oneOf<Font>({{"sans", Font::sans}, {"bold", Font::bold}, {"serif", Font::serif}});
    } else if (take("align")) {
      style.align = oneOf<Align>({{"left", Align::left}, {"center", Align::center}, {"right", Align::right}});
    } else {
      return false;
    }
    return true;
  }

  /// What follows `hit`: nothing, a size, or a rectangle.
  void hit(Placement& placement) {
    constexpr double kFinger = 44;
    // `hit` alone sets a reach of 44 and `hit 30` one of 30. A second number makes it a rectangle,
    // and then all four are required.
    const double first = atNumber() ? number() : kFinger;
    if (atNumber()) {
      placement.hitArea = Rect{first, number(), number(), number()};
    } else {
      placement.reach = first;
    }
  }

  Keyframe keyframe(const Keyframe& before, const Symbol& of) {
    // The pose starts as a copy of the one above, so `@10 alpha 0` fades a thing and leaves its
    // position, scale and turn alone. The ease is not carried over.
    Keyframe key{.frame = frame(next().substr(1), of), .pose = before.pose};
    if (key.frame < before.frame) fail("this keyframe lies before the line above");
    while (!atEnd()) {
      if (take("ease")) {
        key.ease = oneOf<Ease>({{"in", Ease::quadIn},
                                {"out", Ease::quadOut},
                                {"both", Ease::quadInOut},
                                {"back", Ease::backOut},
                                {"bounce", Ease::bounceOut},
                                {"hold", Ease::hold}});
      } else if (!takePose(key.pose)) {
        // A word is still left here, so finish() throws and the loop cannot run for ever.
        finish();
      }
    }
    return key;
  }

  std::string instanceName;

 private:
  const Entry& entry_;
  std::size_t at_ = 0;
};

namespace {

bool isKeyframe(const Entry& entry) { return entry.words[0].starts_with('@'); }

// The file as it is named inside the project, wherever that lies.
std::string sourceOf(const Place& place) {
  const std::string text = place.text();
  // The last `/art/` counts: `/art/game/art/hall` becomes `art/hall`. The folder above it stays
  // out of the pack.
  const std::size_t art = text.rfind("/art/");
  return art == std::string::npos ? text : text.substr(art + 1);
}

}  // namespace

Compiler::Compiler(const fs::path& art, const std::string& pack)
    : outline_(readOutline(art, pack)), shelf_(art), pack_{.name = pack} {
  collect(outline_.own, definitions_, true);
  // The names are taken before the common clips join, so clipNames() lists just the pack's own.
  // merge() leaves keys that are already present, so a clip of the pack hides a common one of the
  // same name.
  for (const auto& definition : definitions_) ownNames_.push_back(definition.first);
  Definitions common;
  collect(outline_.common, common, true);
  definitions_.merge(common);
}

// Named clips at any depth share one set of names, and the walk also goes below lines that are not
// clips. The definitions point into the entries, which must stay where they are in `outline_`.
void Compiler::collect(const std::vector<Entry>& entries, Definitions& definitions, bool topLevel) {
  for (const Entry& entry : entries) {
    Words words(entry);
    const auto header = words.clipHeader();
    const std::string name = header ? header->first : "";
    if (topLevel) {
      if (name.empty()) words.fail("only 'clip NAME' can stand at the top level");
      words.finish();
    }
    if (!name.empty() && !definitions.emplace(name, &entry).second) {
      words.fail("clip '" + name + "' is also in " + definitions[name]->place.text());
    }
    collect(entry.below, definitions, false);
  }
}

int Compiler::add(Symbol symbol) {
  pack_.symbols.push_back(std::move(symbol));
  return static_cast<int>(pack_.symbols.size()) - 1;
}

int Compiler::clip(const std::string& name, const Place& from) {
  if (!definitions_.contains(name)) throw SourceError(from, "there is no clip '" + name + "'");
  return timeline(*definitions_[name]);
}

int Compiler::timeline(const Entry& entry) {
  // An entry is compiled once and shared by index afterwards. Finished entries return here, so
  // meeting one in `underWay_` below means it is still being compiled, as when a holds b and b
  // holds a.
  if (timelines_.contains(&entry)) return timelines_[&entry];
  if (!underWay_.insert(&entry).second) throw SourceError(entry.place, "this clip holds itself");

  const auto [name, frames] = *Words(entry).clipHeader();
  Symbol symbol{.name = name, .source = sourceOf(entry.place), .frames = frames};
  // Statements first, so that a span can name a label that stands further down.
  std::vector<const Entry*> things;
  for (const Entry& line : entry.below) {
    // Keyframes below a clip belong to its placement and count the parent's frames, so place()
    // reads them rather than this loop.
    if (!isKeyframe(line) && !statement(line, symbol)) things.push_back(&line);
  }
  std::ranges::stable_sort(symbol.labels, {}, &Label::frame);
  for (const Entry* thing : things) place(*thing, symbol);
  // The symbol stays a local until its contents are placed, because placing them can grow
  // `pack_.symbols` and move its elements.
  return timelines_[&entry] = add(std::move(symbol));
}

bool Compiler::statement(const Entry& entry, Symbol& symbol) {
  Words words(entry);
  if (!words.instanceName.empty()) return false;
  if (words.take("label")) {
    const std::string name = words.next();
    if (std::ranges::count(symbol.labels, name, &Label::name) > 0) words.fail("this label stands twice");
    symbol.labels.push_back({name, words.frame(words.next(), symbol)});
  } else if (words.take("loop")) {
    symbol.playback = Symbol::Playback::loops;
  } else if (words.take("plays")) {
    symbol.playback = Symbol::Playback::once;
  } else if (words.take("rate")) {
    symbol.rate = static_cast<int>(words.number());
    // 30 and 45 pass, 40 leaves a remainder. The test for less than 1 comes first and keeps a zero
    // out of the division.
    if (symbol.rate < 1 || kBeatsPerSecond % symbol.rate != 0) words.fail("a rate must divide 90");
  } else if (words.take("window")) {
    symbol.window = words.rect();
  } else {
    return false;
  }
  words.finish();
  return true;
}

void Compiler::place(const Entry& entry, Symbol& parent) {
  Words words(entry);
  Placement placement{.name = words.instanceName};

  const bool written = words.clipHeader().has_value();
  const std::string thing = written ? "" : words.next();
  Symbol leaf{.source = sourceOf(entry.place)};
  if (thing == "area") {
    leaf.kind = Symbol::Kind::area;
    leaf.area = words.rect();
  } else if (thing == "text") {
    leaf.kind = Symbol::Kind::text;
    leaf.text = unquoted(words.next());
  }

  std::vector<std::pair<int, int>> spans{{1, parent.frames}};
  Pose pose;
  double sharpness = 1;
  while (!words.atEnd()) {
    if (words.peek().starts_with('@')) {
      spans = words.spans(parent);
    } else if (words.take("pivot")) {
      placement.pivot = words.point();
    } else if (words.take("hit")) {
      words.hit(placement);
    } else if (words.take("through")) {
      placement.through = true;
    } else if (words.take("hidden")) {
      placement.hidden = true;
    } else if (thing.starts_with('#') && words.take("sharp")) {
      sharpness = words.number();
    } else if (!words.takePose(pose) && !(thing == "text" && words.takeStyle(leaf.style))) {
      words.finish();
    }
  }
  // Without `at`, a thing rests on its own pivot: `pivot 10 20` alone gives the pose x = 10, y =
  // 20.
  if (std::ranges::count(entry.words, "at") == 0) {
    pose.x = placement.pivot.x;
    pose.y = placement.pivot.y;
  }

  // The line's own pose is the first key, at the start of its first span. The keys below build on
  // one another from there, so none may lie before that frame.
  placement.keys = {{spans.front().first, pose}};
  for (const Entry& line : entry.below) {
    if (isKeyframe(line)) {
      placement.keys.push_back(Words(line).keyframe(placement.keys.back(), parent));
    } else if (!written) {
      throw SourceError(line.place, "only keyframes can stand below '" + thing + "'");
    }
  }

  if (written) {
    placement.symbol = timeline(entry);
  } else if (thing.starts_with('#')) {
    double scale = 0;
    // The picture must be sharp at its largest, so keys of scale 1 and -1.5 count as 1.5; a
    // mirrored one is negative. Scales of enclosing clips are not seen here.
    for (const Keyframe& key : placement.keys) {
      scale = std::max({scale, std::abs(key.pose.scaleX), std::abs(key.pose.scaleY)});
    }
    placement.symbol = picture(thing, scale * sharpness, entry.place);
  } else if (thing == "area" || thing == "text" || thing == "point") {
    placement.symbol = add(leaf);
  } else {
    placement.symbol = clip(thing, entry.place);
  }

  // One placement is added per span, alike but for its frames. Spans of one line are checked
  // against each other too, so a named thing with `@1-5,3-8` is refused, while `@1-4,6-8` is fine.
  for (const auto& [first, last] : spans) {
    placement.first = first;
    placement.last = last;
    for (const Placement& other : parent.placements) {
      if (!other.name.empty() && other.name == placement.name && other.first <= last && first <= other.last) {
        words.fail("two things are named '" + other.name + "' on one frame");
      }
    }
    parent.placements.push_back(placement);
  }
}

int Compiler::picture(const std::string& reference, double scale, const Place& from) {
  const std::size_t open = reference.find('(');
  Scope parameters;
  if (open != std::string::npos) {
    if (!reference.ends_with(')')) throw SourceError(from, "')' is missing");
    for (const std::string& item : split(reference.substr(open + 1, reference.size() - open - 2), ',')) {
      const std::size_t start = item.find_first_not_of(' ');
      const std::size_t equals = item.find('=');
      if (equals == std::string::npos) throw SourceError(from, "write a parameter as name=value");
      // For `#door(tone=red, size=3)` the second item is ` size=3`: start is 1 and equals 5, which
      // gives the name `size`.
      parameters[item.substr(start, equals - start)] = unquoted(item.substr(equals + 1));
    }
  }
  Order order{
      .drawing = shelf_.compose(pack_.name, reference.substr(0, open).substr(1), parameters, from),
      .density = scale > 0 && scale <= 0.27 ? 0.5 : std::clamp(std::ceil(2 * scale - 0.25), 1.0, 12.0)};

  // Parameters count through the composed drawing, so references that yield the same drawing share
  // a symbol at one density and get separate ones at different densities.
  const auto key = std::pair(order.drawing.place.text() + order.drawing.svg, order.density);
  if (!pictures_.contains(key)) {
    pictures_[key] =
        add({.kind = Symbol::Kind::picture, .name = reference, .source = sourceOf(order.drawing.place)});
    orders_.emplace_back(pictures_[key], std::move(order));
  }
  return pictures_[key];
}

Pack Compiler::bake(const fs::path& cache, const std::function<void(int, int)>& progress) {
  const int count = static_cast<int>(orders_.size());
  std::atomic<int> next = 0;
  std::mutex reporting;
  int done = 0;
  const auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      // No lock is needed: `next` hands each index to one worker, the symbols written are
      // distinct, and the list does not grow meanwhile. The lock below keeps `done` and the calls
      // to `progress` in order.
      pack_.symbols[orders_[i].first].picture = rasterize(orders_[i].second, cache);
      const std::lock_guard lock(reporting);
      if (progress) progress(++done, count);
    }
  };
  // hardware_concurrency() may return 0. The futures are declared last so that, if get() rethrows
  // a worker's error, their destructors wait for the other threads before the locals these use are
  // gone.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
  return pack_;
}

void bakePack(const fs::path& art, const std::string& name, const fs::path& cache, const fs::path& out,
              const std::function<void(int, int)>& progress) {
  Compiler compiler(art, name);
  for (const std::string& clip : compiler.clipNames()) compiler.clip(clip, {});
  Pack pack = compiler.bake(cache, progress);

  fs::create_directories(out / name);
  std::set<fs::path> wanted;
  for (Symbol& symbol : pack.symbols) {
    if (symbol.kind != Symbol::Kind::picture) continue;
    for (Picture& piece : symbol.picture.pieces()) {
      // The path in the cache has to be taken before the next line puts the pack's folder in front
      // of the name.
      const fs::path cached = cache / piece.file;
      piece.file = name + '/' + piece.file;
      // A file already there is kept unread, so a name must stand for one content.
      fs::copy_file(cached, *wanted.insert(out / piece.file).first, fs::copy_options::skip_existing);
    }
  }
  for (const fs::path& file : filesOf(out / name, ".webp")) {
    if (!wanted.contains(file)) fs::remove(file);
  }
  // Written last, so a failed copy leaves the earlier pack file in place.
  writeFile(out / Library::fileOf(name), encode(pack));
}

fs::path cacheFolder(const fs::path& fallback) {
  const char* shared = std::getenv("FIVEDOORS_ART_CACHE");
  return shared != nullptr ? shared : fallback;
}

}  // namespace fivedoors::bake
