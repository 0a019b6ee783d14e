/*
 * Runs a text command against the live app and renders the outcome as JSON. The line is wrapped in
 * an Arguments cursor, from which the verb is read first and the operands after it, by whichever
 * branch needs them. Pointer commands, waits and named taps go through the Driver, which records
 * them, while system events, the network and quitting go to the device. A std::exception thrown on
 * the way becomes an "error" object, so the session outlives a bad command.
 */
#include "tools/drive/console.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/snapshot.h"
#include "shell/ads.h"
#include "tools/players/player.h"

namespace fivedoors {

using nlohmann::json;

// A cursor over the words of one command. Every read consumes input, so the order of calls is the
// order of the operands.
class Console::Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Skips blanks first, so that trailing ones do not count as a further argument.
  bool atEnd() { return (words_ >> std::ws).eof(); }
  // Looks at one character only and consumes no word. "-3" is therefore not taken for a number.
  bool atNumber() { return !atEnd() && std::isdigit(words_.peek()); }
  void finish() {
    if (!atEnd()) throw std::invalid_argument("too many arguments");
  }

  std::string word() {
    std::string word;
    if (!(words_ >> word)) throw std::invalid_argument("an argument is missing");
    return word;
  }
  // Keeps the blanks inside the text, which a file name may contain: "my shot.png" comes back
  // whole.
  std::string rest() {
    std::string rest = word();
    std::string more;
    return std::getline(words_, more) ? rest + more : rest;
  }
  double number(double lowest, double highest) {
    std::istringstream text(word());
    double number = 0;
    // The word must be used up entirely: "12" reaches the end of the text, whereas "12x" leaves an
    // x behind and is refused.
    if (!(text >> number) || !text.eof() || number < lowest || number > highest) {
      throw std::invalid_argument("'" + text.str() + "' is no fitting number");
    }
    return number;
  }
  Point lastPoint() {
    constexpr double kFar = 1e6;
    // Braces evaluate from left to right, so x is read before y. Arguments in a call's parentheses
    // would have no such order.
    const Point point{number(-kFar, kFar), number(-kFar, kFar)};
    finish();
    return point;
  }

 private:
  std::istringstream words_;
};

namespace {

// In milliseconds: about eleven and a half days of the app's clock.
constexpr double kLongestWait = 1e9;

json toJson(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, List>) {
          json list = json::array();
          // The elements are variants themselves, hence the second visit.
          for (const auto& element : held) std::visit([&](const auto& e) { list.push_back(e); }, element);
          return list;
        } else {
          return held;
        }
      },
      value);
}

double rounded(double number) { return std::round(number * 100) / 100; }

}  // namespace

std::string Console::answer(const std::string& line) {
  json result;
  try {
    Arguments arguments(line);
    if (arguments.atEnd()) throw std::invalid_argument("no command");
    result = carryOut(arguments.word(), arguments);
  } catch (const std::exception& error) {
    result = {{"error", error.what()}};
  }
  // The exchange lets the quitting event through once only, whichever command led to the request,
  // and makes finished() true for the caller's loop.
  if (device_.quitRequested() && !std::exchange(finished_, true)) device_.raise(DeviceEvent::quitting);
  // Drops what the driver has noted, so that the list does not grow and a later "solve" reports
  // its own commands only.
  driver_.takeCommands();
  // Stands outside the try block, so it must not throw on text that is not valid UTF-8. Such bytes
  // are replaced instead.
  return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Console::carryOut(const std::string& verb, Arguments& arguments) {
  static const std::map<std::string, void (Driver::*)(Point)> kPointer{{"press", &Driver::press},
                                                                       {"move", &Driver::move},
                                                                       {"release", &Driver::release},
                                                                       {"tap", &Driver::tap}};
  static const std::map<std::string, DeviceEvent> kEvents{{"key", DeviceEvent::key},
                                                          {"background", DeviceEvent::deactivated},
                                                          {"foreground", DeviceEvent::activated}};

  if (verb == "state") return state();
  if (verb == "clips") return clips();
  if (verb == "solve") return solve(arguments);

  if (verb == "wait") {
    const std::chrono::duration<double, std::milli> time(arguments.number(0, kLongestWait));
    arguments.finish();
    // Recorded waits are written as decimal milliseconds. Rounding, unlike truncation, brings them
    // back to the nearest tick.
    driver_.wait(std::chrono::round<Duration>(time));
  } else if (kPointer.contains(verb)) {
    (driver_.*kPointer.at(verb))(arguments.lastPoint());
  } else if (kEvents.contains(verb)) {
    device_.raise(kEvents.at(verb));
  } else if (verb == "network") {
    const std::string state = arguments.word();
    if (state != "on" && state != "off") throw std::invalid_argument("the network is on or off");
    device_.setNetwork(state == "on");
  } else if (verb == "quit") {
    device_.quit();
  } else if (verb == "shot") {
    writeSnapshot(driver_.stage.scene(), driver_.stage.library().folder(), arguments.rest());
  } else if (verb == "choose") {
    chooseGame(driver_, static_cast<int>(arguments.number(1, 5)));
  } else if (verb == "touch") {
    tapByName(arguments.word());
  } else if (verb == "go") {
    const std::string view = arguments.word();
    // "go f5 2" leads to {"f5", 2}, and "go f5" to {"f5", 0}.
    Player(driver_).go({view, arguments.atEnd() ? 0 : static_cast<int>(arguments.number(1, 99))});
  } else {
    throw std::invalid_argument("unknown command '" + verb + "'");
  }
  return {{"ok", true}};
}

void Console::tapByName(const std::string& name) {
  const std::optional<Point> point = tapPoint(driver_.stage.top(), name);
  if (!point) throw std::invalid_argument("no tap reaches " + name);
  driver_.tap(*point);
}

json Console::state() {
  const Clip& root = driver_.launcher.clip;
  const RoomGame* game = driver_.game();
  // Filled with defaults first, so that the answer has the same keys whether or not a game is
  // shown.
  json state{{"launcher", root.frame()},
             {"game", driver_.launcher.slot()},
             {"label", nullptr},
             {"input", !root.locked() && (game == nullptr || !game->clip.locked())},
             {"score", 0},
             {"timeCnt", 0},
             {"held", json::array()},
             {"facts", json::object()},
             {"events", device_.takeEvents()}};
  if (game == nullptr) return state;

  state["label"] = game->clip.label();
  state["score"] = game->score;
  state["timeCnt"] = game->timeCnt;
  state["held"] = game->array;
  for (const auto& [key, value] : game->facts.record()) state["facts"][key] = toJson(value);
  // Set after the loop, so this value wins over a record entry with the same key.
  state["facts"]["HitClip"] = game->facts.HitClip;
  return state;
}

json Console::clips() const {
  json list = json::array();
  for (const Clip* clip : showingClips(driver_.stage.top())) {
    if (clip->name().empty()) continue;
    const Rect box = clip->hitBox();
    // Null for a clip that shows but that no tap reaches at present, for instance because another
    // button covers it.
    const std::optional<Point> point = tapPoint(*clip);
    json& entry = list.emplace_back(
        json{{"path", clip->path()},
             {"frame", clip->frame()},
             {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
             {"rotation", rounded(clip->rotation())},
             {"point", point ? json{static_cast<int>(point->x), static_cast<int>(point->y)} : json()}});
    if (clip->symbol().kind == Symbol::Kind::text) entry["text"] = clip->text();
  }
  return {{"clips", list}};
}

// Has three forms: with nothing after it, it plays on without a limit; a leading digit makes the
// word a limit; any other word is a name to play up to, and "done" then stays false.
json Console::solve(Arguments& arguments) {
  Player player(driver_);
  bool done = false;
  if (arguments.atEnd()) {
    done = player.solve();
  } else if (arguments.atNumber()) {
    done = player.solve(static_cast<int>(arguments.number(0, 1e6)));
  } else {
    player.solveUpTo(arguments.word());
  }
  return {{"done", done}, {"did", driver_.takeCommands()}};
}

}  // namespace fivedoors
