/*
 * Checks that a data folder is made when missing, is held by one app at a time and is refused with
 * a message of one line when it cannot be used. Each DataFolder holds its folder for as long as it
 * lives. What other processes and other users meet is played out in child processes, which report
 * back through their exit codes.
 */
#include "platform/data_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

class DataFolderTest : public testing::Test {
 protected:
  DataFolder hold(const fs::path& folder) {
    return DataFolder(folder, [this](const std::string& line) { log.push_back(line); });
  }

  ScratchFolder scratch;
  std::vector<std::string> log;
};

TEST_F(DataFolderTest, AMissingFolderIsMadeAndHeldByOneAppAtATime) {
  const fs::path folder = scratch / "not/yet/made";
  {
    const DataFolder first = hold(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_THAT([&] { hold(folder); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("already running on " + folder.string()), Not(HasSubstr("\n")))));

    // So is another app, which is how a second start meets it.
    const pid_t other = fork();
    // The child leaves through _exit, so that it runs none of the test's destructors, which would
    // clean up the folder the parent still uses. 3 means refused, 0 means that it got the folder.
    if (other == 0) {
      try {
        hold(folder);
      } catch (const std::runtime_error&) {
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
  }
  // Once an app has ended, however it did, the next may start.
  EXPECT_EXIT(
      {
        const DataFolder dying = hold(folder);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  // SIGKILL lets no destructor run, so the hold has to end with the process itself.
  EXPECT_NO_THROW(hold(folder));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsRefusedInOneLineThatNamesIt) {
  scratch.write("a file", "");
  const struct {
    fs::path folder;
    std::string reason;
  } cases[]{
      {scratch / "a file", "it is a file"},
      {scratch / "a file/data", "Not a directory"},
  };
  for (const auto& [folder, reason] : cases) {
    EXPECT_THAT([&] { hold(folder); }, ThrowsMessage<std::runtime_error>(AllOf(
                                           HasSubstr(folder.string() + ": " + reason), Not(HasSubstr("\n")))))
        << folder;
  }
  EXPECT_EQ(scratch.read("a file"), "");
}

// Root may write anywhere, so a player who may not is played by a user who is nobody.
TEST_F(DataFolderTest, AFolderThatThePlayerMayNotWriteIsRefused) {
  const fs::path theirs = scratch / "theirs";
  fs::create_directory(theirs);
  // Other users may pass through the scratch folder, so the refusal comes from the folder inside
  // it, which not even its owner may write.
  chmod(scratch.path().c_str(), 0755);
  chmod(theirs.c_str(), 0555);
  // Runs in a child, because giving up root cannot be undone. The group goes first, since after
  // setuid the right to change it is gone. The codes tell the failures apart: 2 for a user that
  // could not be changed, 4 for a wrong message, 5 for no refusal.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        try {
          hold(theirs);
        } catch (const std::runtime_error& error) {
          _exit(std::string(error.what()).find(theirs.string() + ": Permission denied") != std::string::npos
                    ? 0
                    : 4);
        }
        _exit(5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::is_empty(theirs));
}

}  // namespace
}  // namespace fivedoors
