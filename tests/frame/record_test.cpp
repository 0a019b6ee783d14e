/*
 * Follows a game's progress into its JSON file and back, with whole, damaged and unwritable files.
 * A save comes from leaving by the home button or from a key event, restart() begins a new run on
 * the same data, and "loadbtn" resumes from it. Several tests change the file between those steps
 * and then look at whether loading is offered and what was logged. Since reading the log empties
 * it, each check sees only what happened since the one before.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/frame/games.h"

namespace fivedoors {
namespace {

using namespace testing;
using nlohmann::json;

class Progress : public EachGame {
 protected:
  // The store has a different name in each game, and its stem is also what complaints() looks for
  // in the log.
  std::filesystem::path file() const {
    return play.data() / row<const char*>({"pelqin.json", "dusmor.json", "trobvel55.json", "Mallowfrind.json",
                                           "gavuske.json"});
  }
  // Parsing throws on a missing or malformed file, so this is only for moments when a valid one
  // must be there.
  json stored() const { return json::parse(std::ifstream(file())); }
  void leaveByHome() {
    play.touch("hm_btn");
    play.touch("hmeyes_Btn");
  }
  // Log lines that name this game's file. The rest of the log is emptied along with them.
  std::vector<std::string> complaints() const {
    std::vector<std::string> lines = events();
    std::erase_if(lines,
                  [this](const std::string& line) { return line.find(file().stem()) == std::string::npos; });
    return lines;
  }
};
INSTANTIATE_TEST_SUITE_P(Game, Progress, Range(1, 6), PrintToStringParamName());

TEST_P(Progress, LeavingWritesTheWholeRecordAndANewRunResumesFromIt) {
  player().solve(14);
  const Record before = game().progressRecord();
  const int view = game().clip.frame();
  // Without some real progress the comparison after the resume could pass on a fresh record.
  ASSERT_GT(game().score, 0);
  leaveByHome();
  // The number of keys in the whole record of each game; one dropped or added by a save shows
  // here.
  EXPECT_EQ(stored().size(), row({198, 102, 103, 107, 151}));

  play.restart();
  play.touch("loadbtn");
  EXPECT_EQ(game().clip.frame(), view);
  EXPECT_EQ(game().progressRecord(), before);
  expectLaidOut();
}

TEST_P(Progress, ANewGameErasesTheSavedOneAsTheTitlePageWarns) {
  takePlain(1);
  // Only in game 2 do the facts themselves hold the "array" key. The count, 0 or 1, is compared
  // with a truth value.
  EXPECT_EQ(std::ranges::count(game().facts.record(), "array", &Record::value_type::first), GetParam() == 2);
  leaveByHome();
  chooseGame(play.driver(), GetParam());
  RoomGame& next = *play.driver().game();
  EXPECT_TRUE(next.clip["warning"].visible());
  play.touch("play_btn");
  EXPECT_THAT(next.array, IsEmpty());

  // A new run reads the store again, which shows that the erasure reached the file and not just
  // the game in memory.
  play.restart();
  EXPECT_FALSE(player().pointOf("loadbtn"));
  EXPECT_FALSE(game().clip["warning"].visible());
}

TEST_P(Progress, OnlyAWholeAndSoundRecordIsOffered) {
  leaveByHome();
  const json sound = stored();
  // Each patch spoils one key. In a merge patch null removes the key, so the first two test
  // missing entries, and the others give a wrong type, a duplicate or a value out of range.
  std::vector<json> patches{{{"score", nullptr}}, {{"TopCount", nullptr}}, {{"array", "none"}},
                            {{"array", {3, ""}}}, {{"array", {3, 3}}},     {{"array", {0}}},
                            {{"array", {46}}},    {{"lastFrame", 3}},      {{"lastFrame", 13}},
                            {{"lastFrame", 4.5}}, {{"gameStatus", 1}},     {{"timeCnt", 1e99}},
                            {{"score", -1}},      {{"ans", 99}},           {{"ksk", "nothing"}}};
  // Further patches for keys that belong to one game's record.
  const auto own =
      row<std::vector<json>>({{{{"IconCount1", 3}}, {{"obj1", "yes"}}},
                              {{{"MArr6", {"", 4}}}, {{"MArr1", {1, 2}}}, {{"MArr2", json::array()}}},
                              {{{"beeCount", -1}}, {{"MArr1", {"", 2, 2}}}},
                              {{{"IconCount", 0.5}}, {{"HitClip", 0}}},
                              {{{"IconCount3", 3}}, {{"pframe", 1}}}});
  patches.insert(patches.end(), own.begin(), own.end());

  for (const json& patch : patches) {
    json record = sound;
    record.merge_patch(patch);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // restart reads it.
    std::ofstream(file()) << record;
    play.restart();
    EXPECT_FALSE(player().pointOf("loadbtn")) << patch;
    // One line per refused record, and it has to name the key at fault.
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr(patch.begin().key()))) << patch;
    // Refusing a record must not alter the file.
    EXPECT_EQ(stored(), record);
  }
}

TEST_P(Progress, AStoreThatIsNoRecordCostsOneLineAndANewGameCanBePlayed) {
  leaveByHome();
  const std::string sound = stored().dump();
  for (const std::string& content :
       {sound.substr(0, sound.size() / 2), std::string(), std::string("\xff\xfe no"), std::string("[1]"),
        std::string(R"({"lastFrame":4})"), std::string(100'000, '['),
        R"({"a":")" + std::string(8'000'000, 'a') + R"("})"}) {
    std::ofstream(file()) << content;
    play.restart();
    EXPECT_FALSE(player().pointOf("loadbtn"));
    EXPECT_THAT(complaints(), SizeIs(1)) << content.substr(0, 20);
    player().solve(1);
    // The new game must be able to save over the spoiled file and resume from it.
    play.saveAndResume();
  }
}

TEST_P(Progress, ASavedCloseUpThatTheViewLacksCountsAsNone) {
  game().clip.gotoAndStop("f1");
  // None of these slots exists in the view, so the resume has to fall back to 0, with the arrow
  // back on offer.
  for (const int slot : {-1, 7, 1000}) {
    game().facts.TopCount = slot;
    play.saveAndResume();
    EXPECT_EQ(game().facts.TopCount, 0);
    EXPECT_TRUE(player().pointOf(GetParam() == 4 ? "next_bg" : "Left_btn"));
  }
}

TEST_P(Progress, AnOpenCloseUpIsOpenAgainAfterAResume) {
  player().go({"main", 1});
  play.saveAndResume();
  player().settle();
  EXPECT_EQ(game().facts.TopCount, 1);
  EXPECT_FALSE(game().clip["Right_btn"].visible());
  player().backOut();
  EXPECT_EQ(game().facts.TopCount, 0);
  // In game 1 this arrow stays hidden after the close-up is shut, because its gate has not been
  // opened yet.
  EXPECT_EQ(game().clip["Right_btn"].visible(), GetParam() != 1);
}

TEST_P(Progress, AFailedSaveIsLoggedAndPlayGoesOn) {
  // Makes a directory with something in it at the path of the store, so that no file can be
  // written there.
  std::filesystem::create_directories(file() / "in the way");
  events();
  play.device().raise(DeviceEvent::key);
  EXPECT_THAT(complaints(), SizeIs(1));
  EXPECT_FALSE(player().solve(2));
}

TEST(Progress4, AKillAfterAnyTakeLeavesARecordThatCanBeFinished) {
  Play play(4);
  play.device().raise(DeviceEvent::key);
  play.player().solve(25);
  // Restarts without leaving by the home button, so the resume depends on what was stored during
  // play.
  play.restart();
  play.touch("loadbtn");
  EXPECT_THAT(play.game().array, Not(IsEmpty()));
  EXPECT_TRUE(play.player().solve());
}

}  // namespace
}  // namespace fivedoors
