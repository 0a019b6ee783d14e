#include "platform/lasting_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fivedoors {
namespace {

namespace fs = std::filesystem;

template <class Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : id_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(id_); }

  /// Until it is closed. Some file systems have no locks, which is no reason not to save.
  void tryToLock() const { ::flock(id_, LOCK_EX); }

  void write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(checked(::write(id_, bytes.data(), bytes.size())));
  }

  void sync() const { checked(::fsync(id_)); }

 private:
  int id_;
};

}  // namespace

void replaceLastingly(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.tryToLock();  // A second copy of the app would write the same draft.

  const fs::path draft = file.string() + ".new";
  try {
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(content);
    out.sync();
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  folder.sync();
}

void removeLastingly(const fs::path& file) {
  if (!fs::exists(file)) return;
  fs::remove(file);
  OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace fivedoors
