#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "stage/device.h"

// What the operating system tells about this machine and its user.
namespace fivedoors::machine {

/// "ARM" for any ARM architecture, else the architecture's own name.
std::string processorName(std::string_view architecture);
std::string processor();

/// By name, loopback left out.
std::vector<NetworkInterface> networkInterfaces();

/// Where the stores live, as a rule ~/.local/share/fivedoors.
std::filesystem::path dataFolder();
/// As a rule ~/.config/fivedoors/settings.toml.
std::filesystem::path settingsFile();

}  // namespace fivedoors::machine
