/*
 * Asks the system for the processor, the network interfaces and the user's folders. Both folder
 * functions try their XDG variable first and then a path under home(), which tries HOME, the user
 * database and at last the current folder.
 */
#include "platform/machine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace fivedoors::machine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderIn(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value counts as absent, so the caller's fallback applies.
  return value != nullptr && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path home() {
  if (const auto folder = folderIn("HOME")) return *folder;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : ".";
}

}  // namespace

std::string processorName(std::string_view architecture) {
  const bool arm = architecture.starts_with("arm") || architecture.starts_with("aarch");
  return std::string(arm ? "ARM" : architecture);
}

std::string processor() {
  utsname system{};
  uname(&system);
  return processorName(system.machine);
}

std::vector<NetworkInterface> networkInterfaces() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return {};
  std::map<std::string, bool> active;  // An interface has an entry for each of its addresses.
  for (const ifaddrs* entry = entries; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    // Up alone is not enough: an interface can be enabled and yet have no working link. The map
    // merges repeated entries and sorts by name.
    active[entry->ifa_name] = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
  }
  // The names belong to this list, so it is freed only after the map has copied them.
  freeifaddrs(entries);

  std::vector<NetworkInterface> interfaces;
  for (const auto& [name, isActive] : active) interfaces.push_back({name, isActive});
  return interfaces;
}

fs::path dataFolder() { return folderIn("XDG_DATA_HOME").value_or(home() / ".local/share") / "fivedoors"; }

fs::path settingsFile() {
  return folderIn("XDG_CONFIG_HOME").value_or(home() / ".config") / "fivedoors/settings.toml";
}

}  // namespace fivedoors::machine
