#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace fivedoors {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
  throw std::runtime_error("progress cannot be saved in " + folder.string() + ": " + reason +
                           " (--data names another folder)");
}

std::string reasonOf(int error) { return std::generic_category().message(error); }

}  // namespace

DataFolder::DataFolder(const fs::path& folder, const Log& log) : path_(fs::absolute(folder)) {
  std::error_code error;
  fs::create_directories(path_, error);
  std::error_code unreachable;
  if (fs::exists(path_, unreachable) && !fs::is_directory(path_, unreachable)) {
    refuse(path_, "it is a file, not a folder");
  }
  if (error) refuse(path_, error.message());

  const fs::path lockFile = path_ / ".lock";
  // Kept from programs that the app starts, such as a browser, which may outlive it.
  lock_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_ < 0) refuse(path_, reasonOf(errno));
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const int fault = errno;
    if (fault == EWOULDBLOCK) {
      ::close(lock_);
      throw std::runtime_error("Five Doors is already running on " + path_.string() +
                               ", and each would save over the other's progress; quit it, or name another "
                               "folder with --data");
    }
    log("cannot lock " + lockFile.string() + ": " + reasonOf(fault) +
        "; a second app on this folder would not be stopped");
  }

  // The lock file may be older than a change to the folder's rights, and a save makes new files beside it.
  const fs::path trial = path_ / ".lock.trial";
  const int written = ::open(trial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (written < 0) {
    const int fault = errno;
    ::close(lock_);
    refuse(path_, reasonOf(fault));
  }
  ::close(written);
  ::unlink(trial.c_str());
}

DataFolder::~DataFolder() { ::close(lock_); }

}  // namespace fivedoors
