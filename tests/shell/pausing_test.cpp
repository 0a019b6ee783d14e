// What stops and restarts the score tick, the countdown and the music.
#include <sstream>

#include "tests/shell/launch.h"

namespace fivedoors {
namespace {

/// Expects that exactly one timer of each kind counts, or that neither runs at all.
void expectTimers(Launch& run, bool running) {
  // Three seconds hold three ticks: 3 * 7 = 21 points and 3 off the countdown. A second timer of
  // the same kind would double these to 42 and 6, so the exact numbers also catch a timer that was
  // started twice. The countdown must not go round from 0 to 479 within the three seconds, or the
  // difference is no longer 3.
  const RoomGame& game = run.game();
  const int score = game.score;
  const double timeCnt = game.timeCnt;
  run.wait(3s);
  EXPECT_EQ(game.score - score, running ? 21 : 0);
  EXPECT_EQ(timeCnt - game.timeCnt, running ? 3 : 0);
  EXPECT_EQ(run.app.stage().clock().running(game.tInt), running);
  EXPECT_EQ(run.app.stage().clock().running(game.gid), running);
}

TEST(Timers, TheScoreGrowsBySevenAndTheCountdownGoesRound) {
  Launch run;
  run.toGame();
  EXPECT_FALSE(run.shows("countdown"));
  run.toPlay();
  EXPECT_TRUE(run.shows("countdown"));
  // Nothing is shown until the first tick, which comes at exactly one second and already reads
  // 479.
  run.wait(999ms);
  EXPECT_EQ(run.countdown(), "");
  run.wait(1ms);
  EXPECT_EQ(run.countdown(), "479");
  run.wait(479s);
  EXPECT_EQ(run.countdown(), "0");
  run.wait(1s);
  EXPECT_EQ(run.countdown(), "479");
  // 1 + 479 + 1 seconds have passed, and the score has ticked in each of them.
  EXPECT_EQ(run.game().score, 481 * 7);
  expectTimers(run, true);
}

TEST(Timers, AnEndingHaltsTheCountdownAndTheFinalPageBoth) {
  Launch run;
  run.toPlay();
  run.wait(1s);
  // Stops the countdown but not the score: it stays at 479 while the score reaches three ticks,
  // 21. The final page then halts the score too.
  run.game().gameStatus = true;
  run.wait(2s);
  EXPECT_EQ(run.countdown(), "479");
  EXPECT_EQ(run.game().score, 21);

  run.toFinalPage();
  EXPECT_FALSE(run.shows("countdown"));
  // In a game under way, closing a dialog or regaining the network restarts the timers and the
  // music; on the final page none of these may.
  for (const char* action : {"mute_btn", "mute_bg.cls", "offline", "online", "hm_btn", "hmeno_Btn"})
    run.act(action);
  run.wait(1s);
  expectTimers(run, false);
  EXPECT_THAT(run.heard(), Not(Contains("music")));

  run.touch("again_btn");
  run.toPlay();
  expectTimers(run, true);
  // A fresh countdown: 479, 478 and 477 are the three ticks that expectTimers waited for.
  EXPECT_EQ(run.countdown(), "477");
}

TEST(Timers, AResumeGoesOnFromTheSavedValuesWithOneOfEach) {
  Launch run;
  run.toPlay();
  // Leaves 35 points and a countdown of 475 to be saved.
  run.wait(5s);
  run.tap("hm_btn");
  run.tap("hmeyes_Btn");
  EXPECT_EQ(run.countdown(), "");

  run.toGame();
  run.tap("mute_btn");
  run.tap("mute_bg.cls");  // Starts both, although play has not begun.
  // Lets the early timers tick twice and stand halfway to a third, so that loading has to replace
  // both their values and the timers themselves.
  run.wait(2500ms);
  run.touch("loadbtn");
  EXPECT_TRUE(run.shows("countdown"));
  expectTimers(run, true);
  // The saved 5 ticks plus the 3 of expectTimers; likewise the countdown goes from 475 to 472.
  EXPECT_EQ(run.game().score, 8 * 7);
  EXPECT_EQ(run.countdown(), "472");
}

// One row of the table: the words in actions are separated by spaces and handed to Launch::act in
// turn, and the two flags say whether the timers and the music run after the last of them.
struct Interruption {
  const char* processor;
  const char* actions;
  bool timers;
  bool music;
};

// Reasons to halt add up, and play resumes when the last one is gone. On ARM, "offline background
// online" stays halted because the app is still in the background, and a following "foreground"
// releases it. On x86 the background halts nothing, so there "online" is enough. A dialog that is
// still open keeps the timers halted whatever else comes back, but the home and sound dialogs let
// the music play on.
constexpr Interruption kInterruptions[] = {
    // The dialogs.
    {"ARM", "hm_btn", false, true},
    {"ARM", "hm_btn hmeno_Btn", true, true},
    {"ARM", "mute_btn", false, true},
    {"ARM", "mute_btn mute_bg.cls", true, true},
    {"ARM", "walk_btn", false, false},
    {"ARM", "walk_btn vidNo_Btn", true, true},
    {"ARM", "walk_btn vid_Btn", false, false},
    {"ARM", "walk_btn vid_Btn background foreground", true, true},
    {"x86", "walk_btn vid_Btn", true, true},
    // The background.
    {"ARM", "background", false, false},
    {"ARM", "background foreground foreground", true, true},
    {"x86", "background", true, true},
    {"ARM", "hm_btn background foreground hmeno_Btn", true, true},
    {"ARM", "mute_btn background foreground", false, true},
    {"ARM", "walk_btn background foreground", false, false},
    // The network.
    {"ARM", "offline", false, false},
    {"x86", "offline", false, false},
    {"ARM", "offline online", true, true},
    {"x86", "offline online online", true, true},
    {"ARM", "hm_btn online", false, true},
    {"ARM", "hm_btn offline online hmeno_Btn", true, true},
    {"ARM", "mute_btn offline online", false, true},
    {"ARM", "walk_btn offline online", false, false},
    {"ARM", "walk_btn offline online vidNo_Btn", true, true},
    // Both.
    {"ARM", "offline background foreground", false, false},
    {"ARM", "offline background foreground online", true, true},
    {"ARM", "offline background online", false, false},
    {"ARM", "offline background online foreground", true, true},
    {"ARM", "background offline foreground online", true, true},
    {"x86", "offline background online", true, true},
    {"x86", "offline background foreground", false, false},
    // With the music switched off.
    {"ARM", "mute_btn bg_snd mute_bg.cls background foreground offline online", true, false},
    {"ARM", "mute_btn bg_snd mute_bg.cls walk_btn vidNo_Btn", true, false},
    {"x86", "mute_btn bg_snd mute_bg.cls walk_btn vid_Btn", true, false},
};

TEST(Pausing, EachInterruptionLeavesTimersAndMusicAsItShould) {
  for (const auto& [processor, actions, timers, music] : kInterruptions) {
    SCOPED_TRACE(std::string(processor) + ": " + actions);
    Launch run({.processor = processor});
    run.toPlay();
    // One tick is done and the next is half over when the first action comes.
    run.wait(1500ms);
    std::istringstream list(actions);
    for (std::string action; list >> action;) run.act(action);

    // toPlay() has emptied the record with the music already playing, so the count starts at 1.
    // "silence" sets it to 0, "music" adds one and other events leave it alone. A "music" without
    // a "silence" before it makes 2, which fails too, so tunes started on top of each other are
    // noticed.
    int loops = 1;
    for (const std::string& event : run.heard()) loops = event == "silence" ? 0 : loops + (event == "music");
    EXPECT_EQ(loops, music ? 1 : 0);
    expectTimers(run, timers);
  }
}

TEST(Network, ThePopUpComesTenMillisecondsAfterALossAndNothingCountsMeanwhile) {
  Launch run;
  run.toPlay();
  // The loss falls at 995 ms and the pop-up at 1005, with the first tick due in between at 1000.
  // That the score is still 0 at 1004 shows that counting stops with the loss and not with the
  // pop-up.
  run.wait(995ms);
  run.device.setNetwork(false);
  run.wait(9ms);
  EXPECT_FALSE(run.shows("popUp"));
  EXPECT_EQ(run.game().score, 0);
  EXPECT_EQ(run.countdown(), "");
  run.wait(1ms);
  EXPECT_TRUE(run.shows("popUp"));
  EXPECT_FALSE(run.reaches("hm_btn"));
}

TEST(Network, ALossThatIsOverAtOnceStopsNothing) {
  Launch run;
  run.toPlay();
  run.device.setNetwork(false);
  run.wait(5ms);
  // act() waits another 10 ms, which goes past the moment when the pop-up would have come.
  run.act("online");
  EXPECT_FALSE(run.shows("popUp"));
  expectTimers(run, true);
}

TEST(Network, AnEarlyLossShowsOnlyAtTheChooserAndLeavesNoMarkOnLaterPlay) {
  Launch run;
  run.act("offline");
  run.toChooser();
  EXPECT_FALSE(run.shows("popUp"));
  // The check at the chooser also takes its 10 ms; after that the pop-up covers the games.
  run.wait(10ms);
  EXPECT_FALSE(run.reaches("m1"));

  run.act("online");
  run.toPlay();
  // Coming back from the background restarts play unless the network counts as lost, so a leftover
  // of the early loss would show here.
  run.act("background");
  run.act("foreground");
  expectTimers(run, true);
}

TEST(Network, AnyActiveInterfaceWillDoAndAnEmptyListKeepsTheVerdict) {
  Launch run;
  // Sets a list that is present but empty. Without a value the device would report the usual
  // interfaces of HeadlessDevice.
  run.device.interfaces.emplace();
  run.toChooser();
  const auto coveredWith = [&](std::vector<NetworkInterface> interfaces) {
    run.device.interfaces = std::move(interfaces);
    run.device.raise(DeviceEvent::networkChanged);
    run.wait(10ms);
    return run.shows("popUp");
  };
  // The empty list gives two answers: the pop-up is there the first time, but not after an active
  // interface has been seen. So an empty list leaves the earlier verdict standing, while a list of
  // inactive interfaces counts as a loss.
  EXPECT_TRUE(coveredWith({}));
  EXPECT_FALSE(coveredWith({{"cable", false}, {"radio", true}, {"modem", false}}));
  EXPECT_FALSE(coveredWith({}));
  EXPECT_TRUE(coveredWith({{"cable", false}}));
}

TEST(Lifecycle, QuittingSavesEverywhereAndKeysAndTheBackgroundOnlyOnArm) {
  for (const bool arm : {true, false}) {
    for (const DeviceEvent event : {DeviceEvent::quitting, DeviceEvent::key, DeviceEvent::deactivated}) {
      SCOPED_TRACE(testing::Message() << "ARM " << arm << ", event " << static_cast<int>(event));
      Launch run({.processor = arm ? "ARM" : "x86"});
      run.toPlay();
      run.wait(2s);
      run.device.raise(event);

      // The first run is still alive here, so what this one finds was written at the event and not
      // when the first run ended.
      Launch next({.data = run.folder.path()});
      next.toGame();
      const bool saves = arm || event == DeviceEvent::quitting;
      ASSERT_EQ(next.reaches("loadbtn"), saves);
      // Without a saved game there is no load button, and touch() would throw.
      if (!saves) continue;
      next.touch("loadbtn");
      // Two seconds of play at 7 points each.
      EXPECT_EQ(next.game().score, 14);
    }
  }
}

TEST(Lifecycle, EventsWithoutAGameAreHarmless) {
  for (const bool arm : {true, false}) {
    Launch run({.processor = arm ? "ARM" : "x86"});
    const auto raiseAll = [&] {
      using enum DeviceEvent;
      for (const DeviceEvent event : {key, deactivated, activated, quitting}) run.device.raise(event);
      return run.heard().size();
    };
    EXPECT_EQ(raiseAll(), 0);
    EXPECT_EQ(run.device.keptAwake(), arm);
    run.toChooser();
    // On ARM the one event comes from the chooser's music stopping; x86 takes no notice of the
    // background.
    EXPECT_EQ(raiseAll(), arm ? 1 : 0) << "the first visit's chooser falls silent";
    // The game is chosen but not loaded yet, so the events still find no game to save or pause.
    run.touch("m1");
    EXPECT_EQ(raiseAll(), 0);
  }
}

}  // namespace
}  // namespace fivedoors
