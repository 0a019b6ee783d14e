/*
 * Feeds small settings.toml texts to readSettings and sample addresses to isSafeLink, and checks
 * what comes back. Each settings test makes its own scratch folder, so no test sees another's
 * file, and passes kArt as the folder from which the default walkthrough links are built. The link
 * tests use the same kArt, because whether a file link is accepted depends on the folder it lies
 * in.
 */
#include <gmock/gmock.h>

#include <regex>

#include "platform/links.h"
#include "platform/settings_file.h"
#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// The space has to come out as %20 in a file link, which the first test checks.
const std::filesystem::path kArt = "/opt/my games/art";

TEST(Settings, WithoutAFileTheWalkthroughsAreTheAppsOwnPages) {
  const ScratchFolder config;
  const Settings settings = readSettings(config / "settings.toml", kArt);
  // The array counts from 0 and the pages from 1, so index 4 holds the page of game5.
  EXPECT_EQ(settings.my_VIDEO_ID[4], "file:///opt/my%20games/art/walkthroughs/game5.html");
  EXPECT_EQ(settings.processor, std::nullopt);
  EXPECT_EQ(settings.network, std::nullopt);
}

TEST(Settings, AFileSetsWhatItNamesAndLeavesTheRest) {
  const ScratchFolder config;
  const auto file =
      config.write("settings.toml", "network = false\nmy_VIDEO_ID2 = 'https://a.test/2'\nita = 'i'");
  const Settings settings = readSettings(file, kArt);
  EXPECT_EQ(settings.network, false);
  EXPECT_EQ(settings.ita, "i");
  EXPECT_EQ(settings.my_VIDEO_ID[1], "https://a.test/2");
  // The file named the second link alone, so index 0 still holds the default, which
  // walkthroughLink numbers as 1.
  EXPECT_EQ(settings.my_VIDEO_ID[0], walkthroughLink(kArt, 1));
}

TEST(Settings, EveryLineOfTheExampleCanBeSwitchedOn) {
  std::ifstream in(FIVEDOORS_SOURCE_DIR "/settings.example.toml");
  const std::string example{std::istreambuf_iterator<char>(in), {}};
  const ScratchFolder config;
  // Drops a # that follows a line break and touches a word character, so "#key = 1" becomes a
  // setting while "# Some prose" stays a comment.
  const auto file =
      config.write("settings.toml", std::regex_replace(example, std::regex("\n#(\\w)"), "\n$1"));
  const Settings settings = readSettings(file, kArt);
  EXPECT_EQ(settings.processor, "ARM");
  EXPECT_TRUE(settings.stand_in_services);
}

TEST(Settings, AMistakeIsToldInOneLineWithFileAndKey) {
  const ScratchFolder config;
  for (const auto& [line, told] : std::vector<std::pair<std::string, std::string>>{
           {"my_VIDEO_ID6 = 'https://a.test'", "unknown key 'my_VIDEO_ID6'"},
           {"[links]", "unknown key 'links'"},
           {"network = 1", "'network' must be true or false"},
           {"bta = 12", "'bta' must be a text"},
           {"privacy_page_url = 'file:///etc/passwd'", "'privacy_page_url' must be an http"},
           {"processor = ARM", ""}}) {
    // The leading comment puts the mistake on the second line, which the expected ":2: " depends
    // on.
    const auto file = config.write("settings.toml", "# Mine\n" + line + "\n");
    EXPECT_THAT([&] { readSettings(file, kArt); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(StartsWith(file.string() + ":2: "), HasSubstr(told), Not(HasSubstr("\n")))));
  }
}

TEST(Links, OnlyTheWebAndTheAppsOwnPagesAreSafe) {
  const std::string page = walkthroughLink(kArt, 3);
  for (const std::string& address :
       std::vector<std::string>{"http://a.test", "HTTPS://a.test/?v=1&t=2", page}) {
    EXPECT_TRUE(isSafeLink(address, kArt)) << address;
  }
  // The page with the dots starts inside kArt but climbs out: three steps up from
  // walkthroughs/game3.html end at /opt/my games/run.sh. The last entry has the right shape but
  // lies under another folder.
  for (const std::string& address :
       std::vector<std::string>{"", "https://", "http:///etc/passwd", "javascript:alert(1)", "--help",
                                "a.test", "https://a.test/ -x", "https://a.test/\n",
                                page + "/../../../run.sh", walkthroughLink("/tmp", 3)}) {
    EXPECT_FALSE(isSafeLink(address, kArt)) << address;
  }
}

}  // namespace
}  // namespace fivedoors
