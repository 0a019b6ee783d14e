/*
 * Checks the text console that drives the app: commands go in as lines and answers come back as
 * JSON. Each tool has its own data folder and its own run, so two of them can be compared side by
 * side. An error is an answer like any other and does not end the session.
 */
#include <nlohmann/json.hpp>

#include "tests/support/run.h"
#include "tools/drive/console.h"

namespace fivedoors {
namespace {

using namespace testing;
using nlohmann::json;

struct DriveTool {
  json operator()(const std::string& command) { return json::parse(console.answer(command)); }
  json clip(const std::string& path) {
    const json clips = (*this)("clips")["clips"];
    const auto found = std::ranges::find_if(clips, [&](const json& clip) { return clip["path"] == path; });
    // A path that is not listed gives a null value.
    return found != clips.end() ? *found : json();
  }

  // The folder is declared first so that it is removed last, after the run that writes to it.
  ScratchFolder data;
  AppRun run{data.path()};
  Console console{run.app, run.device};
};

TEST(Drive, AnswersWhatItCannotDoAndGoesOn) {
  DriveTool drive;
  for (const char* command : {"", "dance", "wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "network up",
                              "solve", "shot /no/such/folder.png", "touch nothing"}) {
    EXPECT_TRUE(drive(command).contains("error")) << command;
  }
  EXPECT_EQ(drive("state")["launcher"], 1);
}

TEST(Drive, TellsWhereATapReachesAClip) {
  DriveTool drive;
  drive("choose 2");
  // A listed clip that no tap can reach at the moment has a null point.
  EXPECT_EQ(drive.clip("red.next_btns")["point"], nullptr);
  EXPECT_EQ(drive.clip("lmc.m1")["point"], nullptr);
  const json point = drive.clip("red.play_btn")["point"];
  drive("state");
  drive("tap " + point[0].dump() + ' ' + point[1].dump());

  const json state = drive("state");
  EXPECT_EQ(state["game"], 2);
  EXPECT_EQ(state["label"], "instrcutionpage");
  EXPECT_EQ(state["events"], json{"sound Button"});
  EXPECT_EQ(state["facts"]["MArr6"], (json{"", 1, 2, 3}));
}

TEST(Drive, WhatSolveDidRepeatsTheRun) {
  DriveTool solved;
  DriveTool repeated;
  solved("choose 3");
  repeated("choose 3");
  const json answer = solved("solve 12");
  ASSERT_EQ(answer["done"], false) << answer;
  // Both runs start from the same seed and an empty folder, so the same commands must lead to the
  // same state.
  for (const std::string command : answer["did"]) repeated(command);
  const json state = solved("state");
  EXPECT_EQ(state, repeated("state"));
  EXPECT_EQ(state["facts"]["apple_hitted"], true);
}

TEST(Drive, QuitSavesAndEnds) {
  DriveTool drive;
  for (const char* command : {"choose 1", "touch play_btn", "touch next_btns", "quit"}) drive(command);
  EXPECT_TRUE(drive.console.finished());
  EXPECT_TRUE(exists(drive.data.path() / "pelqin.json"));
}

}  // namespace
}  // namespace fivedoors
