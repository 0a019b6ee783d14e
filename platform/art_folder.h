#pragma once

#include <filesystem>

namespace fivedoors {

/// Where this program's baked art belongs: beside it in a build, under share/fivedoors once installed.
std::filesystem::path artFolder();

/// Throws an ArtFault that names the first pack that the folder lacks, and every place where it was looked
/// for.
void requirePacks(const std::filesystem::path& art);

}  // namespace fivedoors
