#pragma once

#include <filesystem>
#include <string_view>

// Changes to a file that are on the disk when they return, and that a kill or a power cut leaves either whole
// or not made. Both take an absolute path and throw std::system_error.
namespace fivedoors {

/// Makes the file's folder if need be.
void replaceLastingly(const std::filesystem::path& file, std::string_view content);
/// Does nothing if there is no such file.
void removeLastingly(const std::filesystem::path& file);

}  // namespace fivedoors
