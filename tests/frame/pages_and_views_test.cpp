/*
 * Exercises what surrounds the puzzles in the five games: the final page and the title buttons,
 * the music, the arrows between views and delayed steps. Music is judged by the order of its
 * starts and stops in the device's log. Routes are gathered by following the arrows of the planned
 * views, first with the gates shut and then with one gate open, and the result is compared with
 * kRoutes as a whole. A gate is opened by writing its flag to the store and loading it before the
 * view is entered.
 */
#include "tests/frame/games.h"

namespace fivedoors {
namespace {

using namespace testing;

FOR_EACH_GAME(Pages);
FOR_EACH_GAME(Views);

TEST_P(Pages, TheFinalPageShowsTheScoreAndLeavesNothingBehind) {
  // Taken before anything is played, as the measure of what a new game must start from.
  const Record fresh = game().facts.record();
  takePlain(1);
  game().score = 1234;
  play.device().raise(DeviceEvent::key);
  game().clip.gotoAndStop("finalpages");
  wait(3s);
  EXPECT_EQ(game().clip["total_txt"].text(), "1234");
  // A key event makes the game save. Once the final page has shown, the store must stay empty, or
  // a finished game would be offered for loading.
  play.device().raise(DeviceEvent::key);
  EXPECT_TRUE(game().facts.so().empty());

  play.touch("again_btn");
  EXPECT_FALSE(player().pointOf("loadbtn"));
  EXPECT_FALSE(player().pointOf("next_btns"));
  events();
  play.touch("play_btn");
  play.touch("next_btns");
  // Exactly one start of the music is expected over both touches; a second "music" here would be a
  // second loop.
  EXPECT_THAT(events(), ElementsAre("sound Button", "music"));
  EXPECT_EQ(game().facts.record(), fresh);
  EXPECT_EQ(game().score, 0);
  EXPECT_THAT(game().array, IsEmpty());
  // Shows that taking and selecting still work in the game begun after the final page.
  player().select(takePlain(1).front());
}

TEST_P(Pages, MusicSwitchedOnBeforeTheFirstViewIsNotStartedASecondTimeBesideItself) {
  play.restart();
  play.touch("play_btn");
  play.touch("mute_btn");
  wait(100ms);
  for (const char* button : {"bg_snd", "bg_snd", "mute_bg.cls"}) play.touch(button);
  wait(100ms);
  play.touch("next_btns");
  // Stops and starts must alternate. Two "music" events in a row would mean that two loops play
  // together.
  EXPECT_THAT(heard(), ElementsAre("silence", "music", "silence", "music"));
}

TEST_P(Pages, ANetworkLossTooBriefToStopTheMusicStartsNoSecondLoop) {
  play.device().setNetwork(false);
  // Drops what the loss itself logged, so the list below covers only the return of the network.
  // The stop must come before the start there, so that the new loop replaces the old one.
  events();
  play.device().setNetwork(true);
  wait(1s);
  EXPECT_THAT(heard(), ElementsAre("silence", "music"));
}

// Each view's arrows, as "view:arrow>target", with the gate flag after a question mark.
const std::vector<std::string> kRoutes[] = {
    {"main:Right>f1?rot1", "f1:Right>f2", "f1:Left>main", "f2:Right>f3", "f2:Left>f1", "f2:Up>f4?key1_hit",
     "f3:Left>f2", "f4:Right>f5", "f4:Left>f2", "f4:Up>f8?ladder_hit", "f5:Right>f6?key3_hit", "f5:Left>f4",
     "f6:Right>f7?shape_hit", "f6:Left>f5", "f7:Left>f6", "f8:Left>f4"},
    {"main:Right>f1", "f1:Right>f2", "f1:Left>main", "f2:Right>f3", "f2:Left>f1", "f3:Right>f4", "f3:Left>f2",
     "f4:Right>f5", "f4:Left>f3", "f5:Right>f4", "f5:Left>f4"},
    {"main:Right>f1", "f1:Right>f2", "f1:Left>main", "f2:Right>f3", "f2:Left>f1", "f3:Right>f4", "f3:Left>f2",
     "f4:Right>f5", "f4:Left>f3", "f5:Right>f4", "f5:Left>f4"},
    {"main:Right>f1", "f1:Right>f2?spanner_hit", "f1:next_bg>main", "f2:Right>f3?key3_hit", "f2:next_bg>f1",
     "f3:next_bg>f2"},
    {"main:Right>f1?stick_hitted", "f1:Right>f2?flower_used", "f1:Left>main", "f2:Right>f4?axe_hitted",
     "f2:Left>f1", "f2:Up>f3", "f3:Left>f2", "f4:Left>f2"},
};

TEST_P(Views, ArrowsLeadByTheirRoutesOnceTheirGatesAreOpen) {
  const Record fresh = game().progressRecord();
  // Where the arrow leads from the view, or "" if it is not there or does not move.
  const auto follow = [&](const std::string& view, const std::string& arrow) {
    // Goes out of the view first, so that it is entered anew even if the last arrow followed ended
    // in it.
    game().clip.gotoAndStop("instrcutionpage");
    game().once = false;
    game().clip.gotoAndStop(std::string_view(view));
    player().settle();
    const std::string button = arrow == "next_bg" ? arrow : arrow + "_btn";
    if (player().pointOf(button)) player().tap(button);
    return std::string(game().clip.label() == view ? "" : game().clip.label());
  };

  std::vector<std::string> found;
  for (const ViewFrame& frame : game().plan.views) {
    // No route uses Down, but it is tried as well, so that an unexpected arrow would be found.
    for (const std::string arrow : {"Right", "Left", "Up", "Down", "next_bg"}) {
      const std::string view(frame.label);
      const std::string start = view + ':' + arrow + '>';
      // Clears the progress, so this first attempt meets shut gates. A gated arrow that moved
      // anyway would be noted without its question mark and fail the comparison.
      game().facts.reset_fun();
      if (const std::string target = follow(view, arrow); !target.empty()) found.push_back(start + target);

      for (const std::string& route : row(kRoutes)) {
        // For "f2:Up>f4?key1_hit" the start is "f2:Up>" and the gate "key1_hit"; routes without a
        // question mark were covered by the attempt above.
        if (!route.starts_with(start) || route.find('?') == std::string::npos) continue;
        const std::string gate = route.substr(route.find('?') + 1);
        // Writes a fresh record in which this one flag alone is true, so a route that needed a
        // second flag would not open.
        for (const auto& [key, value] : fresh)
          game().facts.so().write(key, key == gate ? Value(true) : value);
        game().loadFun();
        found.push_back(start + follow(view, arrow) + '?' + gate);
      }
    }
  }
  EXPECT_THAT(found, UnorderedElementsAreArray(row(kRoutes)));
}

TEST_P(Views, AMoveHasItsGamesSoundDelayAndEffectOnTheSelection) {
  struct Move {
    const char* button;
    const char* sound;
    Duration delay;
    bool keepsSelection;
  };
  // A delay of 0 ms means that the view changes within the touch itself. In game 1 the old view
  // still shows, locked, at 199 ms and the new one appears at 200 ms.
  const Move move = row<Move>({{"Left_btn", "sound button", 200ms, true},
                               {"Left_btn", "sound Button", 0ms, true},
                               {"Left_btn", "sound Button", 0ms, false},
                               {"next_bg", "sound button", 10ms, true},
                               {"Left_btn", "sound button", 0ms, false}});
  game().clip.gotoAndStop("f1");
  const int object = takePlain(1).front();
  player().select(object);
  events();
  play.touch(move.button);
  EXPECT_THAT(events(), ElementsAre(move.sound));
  if (move.delay > 0ms) {
    wait(move.delay - 1ms);
    EXPECT_TRUE(game().clip.locked() && game().clip.label() == "f1");
    wait(1ms);
  }
  EXPECT_TRUE(!game().clip.locked() && game().clip.label() == "main");
  EXPECT_EQ(game().pannals.selected(object), move.keepsSelection);
}

// A step put off by later() runs only if its clip has stayed on show; otherwise the second
// callback delivers the outcome without the step.
TEST_P(Views, ADelayedStepOfAClosedCloseUpGivesWayToItsOutcome) {
  std::vector<std::string> notes;
  const auto await = [&](Clip& clip) {
    game().later(
        clip, 300ms, [&] { notes.emplace_back("step"); }, [&] { notes.emplace_back("outcome"); });
  };
  Clip& panel = game().clip["panel"];
  panel.gotoAndStop(2);
  await(panel);
  wait(300ms);

  // The panel leaves frame 2 and comes back before the time is up. Being on the same frame again
  // must not revive the steps, neither that of the panel nor that of the button inside it.
  await(panel);
  await(panel["btn"]);
  panel.gotoAndStop(1);
  panel.gotoAndStop(2);
  wait(300ms);
  EXPECT_THAT(notes, ElementsAre("step", "outcome", "outcome"));
}

}  // namespace
}  // namespace fivedoors
