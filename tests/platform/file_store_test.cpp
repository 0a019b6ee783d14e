/*
 * Checks that values written to the store survive a restart, and that damaged files, full disks
 * and unwritable folders cost as little as possible. Each call of open makes a new store on the
 * same scratch folder, which stands for a restart of the app. Writes stay in memory until flush,
 * and the log collects what the store complains of. Failures that would harm the test's own
 * process are provoked in child processes.
 */
#include "platform/file_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FileStoreTest : public testing::Test {
 protected:
  /// The store as a new run of the app finds it.
  FileStore open(const std::string& subfolder = "") {
    return {data / subfolder, "game", [this](const std::string& line) { log.push_back(line); }};
  }

  /// Lets no file of this process grow past a few bytes, as on a full disk.
  static void fillDisk(void (*whenFull)(int)) {
    std::signal(SIGXFSZ, whenFull);
    const rlimit limit{40, 40};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ScratchFolder data;
  std::vector<std::string> log;
};

TEST_F(FileStoreTest, EveryKindOfValueOutlastsARestart) {
  // The least int is written as a difference, because 2147483648 alone does not fit an int and
  // would give the literal a wider type.
  const std::map<std::string, Value> record{
      {"none", {}},   {"flag", true},      {"least", -2147483647 - 1}, {"real", 0.1},
      {"big", 1e300}, {"text", "\"é\"\n"}, {"empty", List{}},          {"list", List{"", 3, 1}}};
  FileStore store = open("not/yet/made");
  for (const auto& [key, value] : record) store.write(key, value);
  ASSERT_TRUE(store.flush());

  const FileStore later = open("not/yet/made");
  for (const auto& [key, value] : record) EXPECT_EQ(later.read(key), value) << key;
  EXPECT_EQ(later.read("never written"), std::nullopt);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(FileStoreTest, OnlyAFlushOrAClearReachesTheDisk) {
  {
    FileStore store = open();
    store.write("score", 7);
    EXPECT_TRUE(fs::is_empty(data.path()));
    store.flush();
    // Never flushed, so it is gone with this store, and the next one reads 7.
    store.write("score", 14);
    EXPECT_EQ(store.read("score"), Value(14));
  }
  FileStore store = open();
  EXPECT_EQ(store.read("score"), Value(7));

  store.clear();
  // Clearing again, with nothing left to remove, must not be logged as a failure.
  store.clear();
  EXPECT_TRUE(store.empty());
  EXPECT_TRUE(open().empty());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(FileStoreTest, ADamagedFileIsKeptAsideLoggedAndReadAsEmpty) {
  // Cut off, empty, binary, not an object at the top, a number too large for a double, a text of
  // two million characters, and lists nested 200,000 deep. The binary one gives its length, 11,
  // because it begins with a zero byte that would otherwise end it.
  const std::vector<std::string> damaged{R"({"lastFrame": 4, "sco)",
                                         "",
                                         std::string("\0\xff not JSON", 11),
                                         "[4]",
                                         R"({"score": 1e999})",
                                         R"({"text": ")" + std::string(2'000'000, 'x') + R"("})",
                                         std::string(200'000, '[') + std::string(200'000, ']')};
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    log.clear();
    data.write("game.json", damaged[i]);
    FileStore store = open();
    EXPECT_TRUE(store.empty());

    store.write("lastFrame", 5);
    store.flush();
    EXPECT_EQ(open().read("lastFrame"), Value(5));
    // The copies pile up over the rounds and none replaces another: game.json.damaged, then
    // game.json.damaged-2, up to -7.
    const std::string aside = i == 0 ? "game.json.damaged" : "game.json.damaged-" + std::to_string(i + 1);
    // Compared inside EXPECT_TRUE, so a failure does not print the two million characters.
    EXPECT_TRUE(data.read(aside) == damaged[i]);
    EXPECT_THAT(log, ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(FileStoreTest, WhatIsNoValueReadsAsAbsentAndSparesTheRest) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  data.write(
      "game.json",
      R"({"score": 7, "wide": 4294967297, "object": {}, "wideList": [4294967297], "deep": )" + deep + "}");
  const FileStore store = open();
  EXPECT_EQ(store.read("score"), Value(7));
  // 4294967297 is one more than 2 to the power of 32. It does not fit an int and is read as a real
  // number, while inside a list it makes the whole list absent.
  EXPECT_EQ(store.read("wide"), Value(4294967297.0));
  for (const char* key : {"object", "wideList", "deep"}) EXPECT_EQ(store.read(key), std::nullopt) << key;
}

TEST_F(FileStoreTest, AFolderThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
  data.write("a file", "");
  // The parent is a file, so this folder cannot be made. The store still works from memory, and of
  // the calls below only the flush adds to the log.
  FileStore store = open("a file/data");
  store.clear();
  store.write("score", 7);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.read("score"), Value(7));
  EXPECT_THAT(log, ElementsAre(HasSubstr("cannot save")));
}

TEST_F(FileStoreTest, AFlushThatFailsOrIsKilledHalfwayLeavesTheEarlierFileWhole) {
  FileStore store = open();
  store.write("score", 7);
  store.flush();
  const std::string earlier = data.read("game.json");
  // Longer than the 40 bytes allowed, so the flush in either child breaks off partway.
  store.write("text", std::string(1000, 'x'));

  // The signal is ignored here, so the flush goes on to report its failure, with one line in the
  // child's log.
  EXPECT_EXIT(
      {
        fillDisk(SIG_IGN);
        _exit(!store.flush() && log.size() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(data.read("game.json"), earlier);

  // Here the process dies at the first write past the limit, with no chance to tidy up.
  EXPECT_EXIT(
      {
        fillDisk([](int) { std::raise(SIGKILL); });
        store.flush();
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(data.read("game.json"), earlier);

  // The half-written draft is not in the way of the next run.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(open().read("text"), store.read("text"));
  // The children logged into their own copies, so this one holds only what the parent's stores
  // said.
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace fivedoors
