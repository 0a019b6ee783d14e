#pragma once

#include <string>
#include <vector>

namespace fivedoors::bench {

struct Launch {
  double firstPicture = 0;
  double megabytes = 0;
};

/// Starts a program, waits until it says that it shows its first picture, and ends it.
Launch launch(std::vector<std::string> command);

}  // namespace fivedoors::bench
