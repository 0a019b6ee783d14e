#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/clock.h"

// What the app asks of the machine that it runs on.
namespace fivedoors {

using List = std::vector<std::variant<int, std::string>>;
/// The first alternative is "no text". A whole number may be read back as an int though written as a double.
using Value = std::variant<std::monostate, bool, int, double, std::string, List>;

/// A named map that survives restarts.
class Store {
 public:
  virtual ~Store() = default;

  /// None if the key was never written, or holds something that is no `Value`.
  virtual std::optional<Value> read(const std::string& key) const = 0;
  /// Seen at once by `read`; lasting only after a flush.
  virtual void write(const std::string& key, Value value) = 0;
  /// Makes the whole content lasting. A failure is logged, and the earlier lasting content stays whole.
  virtual bool flush() = 0;
  /// Empties the store and its lasting copy.
  virtual void clear() = 0;
  virtual bool empty() const = 0;
};

struct NetworkInterface {
  std::string name;
  bool active = false;

  bool operator==(const NetworkInterface&) const = default;
};

/// `invoked` comes once, when the app has started.
/// `quitting` is the last chance to save: the window was closed, or the process told to end.
enum class DeviceEvent { invoked, activated, deactivated, key, networkChanged, quitting };

class Device {
 public:
  virtual ~Device() = default;

  /// The same store for the same name, for the whole run.
  virtual Store& store(const std::string& name) = 0;

  /// Effects overlap.
  virtual void playEffect(std::string_view name) = 0;
  /// Loops the pack's `bgSound` from its start, in place of any music that plays.
  virtual void playMusic(std::string_view pack) = 0;
  virtual bool musicPlaying() const = 0;
  virtual void stopSounds() = 0;

  /// "ARM" for any ARM.
  virtual std::string processor() const = 0;
  virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
  virtual void keepAwake() = 0;
  virtual void openLink(const std::string& address) = 0;
  /// Ends the app once the event in hand is over; `quitting` is raised first.
  virtual void quit() = 0;
  /// For the developer; the player never sees it.
  virtual void log(const std::string& line) = 0;

  /// For the rest of the run.
  void subscribe(DeviceEvent event, Action handler) { handlers_.emplace(event, std::move(handler)); }
  void raise(DeviceEvent event) const {
    const auto [first, last] = handlers_.equal_range(event);
    for (auto entry = first; entry != last; ++entry) entry->second();
  }

 private:
  std::multimap<DeviceEvent, Action> handlers_;
};

}  // namespace fivedoors
