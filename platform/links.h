#pragma once

#include <filesystem>
#include <string>

namespace fivedoors {

/// The `file:` address of the walkthrough page of game `slot` in that art folder.
std::string walkthroughLink(const std::filesystem::path& art, int slot);

/// Whether the app may hand this address to the browser: http, https, or one of its own walkthrough pages.
bool isSafeLink(const std::string& address, const std::filesystem::path& art);

}  // namespace fivedoors
