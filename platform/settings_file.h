#pragma once

#include <filesystem>

#include "stage/settings.h"

namespace fivedoors {

/// The defaults, with each walkthrough link leading to the game's own page in the art folder.
Settings defaultSettings(const std::filesystem::path& art);

/// The defaults with what the TOML file sets, if there is such a file. A bad file, an unknown key or an
/// unsafe link throws std::runtime_error, with one line that names file and key.
Settings readSettings(const std::filesystem::path& file, const std::filesystem::path& art);

}  // namespace fivedoors
