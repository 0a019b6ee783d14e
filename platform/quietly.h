#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace fivedoors {

/// Runs `probe` with the error stream shut. The system's libraries print many lines while SDL tries one sound
/// or display driver after another, and the app says what came of it in one.
inline auto quietly(const auto& probe) {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  const auto result = probe();
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return result;
}

}  // namespace fivedoors
