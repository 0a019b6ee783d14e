/*
 * Reads a TOML file into Settings through a table that maps each permitted key to a function that
 * checks and stores its value. readSettings starts from the defaults and runs the setter of each
 * key it finds, so a key left out keeps its default. The first fault ends the reading with an
 * exception, and no half-filled Settings is returned.
 */
#include "platform/settings_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/links.h"

namespace fivedoors {
namespace {

namespace fs = std::filesystem;

/// Takes a key's value, and returns what is wrong with it, if anything.
using Setter = std::function<std::optional<std::string>(const toml::node&)>;

// The function returned holds a reference to the field, so the Settings it was made for must
// outlive it and stay where it is. A value of the wrong type leaves the field as it was.
template <class Kind>
Setter setter(auto& field, const char* kind) {
  return [&field, kind](const toml::node& node) -> std::optional<std::string> {
    if (!node.is<Kind>()) return std::string("must be ") + kind;
    field = node.ref<Kind>();
    return std::nullopt;
  };
}

Setter text(auto& field) { return setter<std::string>(field, "a text in quotes"); }
Setter flag(auto& field) { return setter<bool>(field, "true or false"); }

Setter link(std::string& field, const fs::path& art) {
  return [&field, art](const toml::node& node) -> std::optional<std::string> {
    // The text is stored before it is checked as a link, because isSafeLink reads it from the
    // field. After a fault the field therefore holds the refused link, and readSettings drops the
    // whole object by throwing.
    if (auto fault = text(field)(node)) return fault;
    if (!isSafeLink(field, art)) return "must be an http:// or https:// link, without spaces";
    return std::nullopt;
  };
}

std::map<std::string, Setter> settersOf(Settings& settings, const fs::path& art) {
  std::map<std::string, Setter> setters{
      {"bta", text(settings.bta)},
      {"ita", text(settings.ita)},
      {"android_app_id", text(settings.android_app_id)},
      {"android_video_zone", text(settings.android_video_zone)},
      {"developer_page_url", link(settings.developer_page_url, art)},
      {"privacy_page_url", link(settings.privacy_page_url, art)},
      {"stand_in_services", flag(settings.stand_in_services)},
      {"processor", text(settings.processor)},
      {"network", flag(settings.network)},
  };
  int slot = 0;
  // The loop variable must be a reference, as the setter keeps hold of the element itself. The
  // slot is raised before use, so the first element belongs to the key my_VIDEO_ID1.
  for (std::string& address : settings.my_VIDEO_ID) {
    setters["my_VIDEO_ID" + std::to_string(++slot)] = link(address, art);
  }
  return setters;
}

[[noreturn]] void refuse(const fs::path& file, const toml::source_region& where, std::string reason) {
  // A quoted TOML key can contain a line break, and the message must stay on one line.
  std::ranges::replace(reason, '\n', ' ');
  throw std::runtime_error(file.string() + ":" + std::to_string(where.begin.line) + ": " + reason);
}

}  // namespace

Settings defaultSettings(const fs::path& art) {
  Settings settings;
  int slot = 0;
  for (std::string& address : settings.my_VIDEO_ID) address = walkthroughLink(art, ++slot);
  return settings;
}

Settings readSettings(const fs::path& file, const fs::path& art) {
  Settings settings = defaultSettings(art);
  std::error_code unreachable;
  // This overload does not throw. Wherever it returns false, the defaults stand and no fault is
  // reported.
  if (!fs::exists(file, unreachable)) return settings;
  if (fs::is_directory(file)) throw std::runtime_error(file.string() + ": is a folder, not a settings file");

  toml::table table;
  try {
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    refuse(file, error.source(), std::string(error.description()));
  }
  // The setters write straight into the settings returned below.
  const auto setters = settersOf(settings, art);
  for (const auto& [tomlKey, node] : table) {
    const std::string key(tomlKey.str());
    const auto set = setters.find(key);
    if (set == setters.end()) refuse(file, tomlKey.source(), "unknown key '" + key + "'");
    if (const auto fault = set->second(node)) refuse(file, tomlKey.source(), "'" + key + "' " + *fault);
  }
  return settings;
}

}  // namespace fivedoors
