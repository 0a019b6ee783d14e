#pragma once

#include <functional>
#include <string>

namespace fivedoors {

/// Takes one line for the developer.
using Log = std::function<void(const std::string&)>;

}  // namespace fivedoors
