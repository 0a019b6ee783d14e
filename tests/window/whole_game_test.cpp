#include <cstdlib>
#include <sstream>

#include "platform/desktop.h"
#include "shell/ads.h"
#include "tests/support/run.h"

namespace fivedoors {
namespace {

constexpr int kSlot = 2;  // None of its puzzles is against the clock.

/// The pointer commands and waits that lead from the splash to the game's final page.
std::vector<std::string> rehearsal() {
  const ScratchFolder data;
  AppRun run(data.path());
  run.driver.wait(5s);
  chooseGame(run.driver, kSlot);
  Player(run.driver).solve();
  return run.driver.takeCommands();
}

/// The app in its real window and main loop. The pointer is the X server's own, moved by another program.
class WholeGame : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // By the app's clock, which falls behind on a busy machine.
  void wait(Duration time) {
    Stage& stage = app.stage();
    const TimerId alarm = stage.top().after(time, [] {});
    while (stage.clock().running(alarm)) desktop.turn(stage);
  }

  void point(const std::string& verb, Point at) {
    static const std::map<std::string, std::pair<std::string, SDL_EventType>> kActions{
        {"move", {"", SDL_MOUSEMOTION}},
        {"press", {"mousedown 1", SDL_MOUSEBUTTONDOWN}},
        {"release", {"mouseup 1", SDL_MOUSEBUTTONUP}},
        {"tap", {"mousedown 1 mouseup 1", SDL_MOUSEBUTTONUP}}};
    const auto& [action, lastEvent] = kActions.at(verb);
    SDL_Point corner{};
    SDL_GetWindowPosition(SDL_RenderGetWindow(desktop.window().renderer()), &corner.x, &corner.y);
    std::ostringstream command;
    command << "xdotool mousemove " << corner.x + std::lround(at.x) << ' ' << corner.y + std::lround(at.y)
            << ' ' << action;
    ASSERT_EQ(std::system(command.str().c_str()), 0);

    // A move to where the pointer is already brings no event.
    for (int ms = 0; ms < (verb == "move" ? 50 : 10'000) && !SDL_HasEvent(lastEvent); ++ms) {
      SDL_Delay(1);
      SDL_PumpEvents();
    }
    desktop.turn(app.stage());
  }

  ScratchFolder data;
  Settings settings{.network = true};
  Desktop desktop{{.art = realArt().folder(), .data = data.path(), .window = {.scale = 1}}, settings};
  App app{desktop, realArt(), settings};
};

TEST_F(WholeGame, IsPlayedToItsFinalPageWithTheRealPointer) {
  const std::vector<std::string> commands = rehearsal();
  desktop.start(app.stage());
  for (const std::string& command : commands) {
    std::istringstream words(command);
    std::string verb;
    Point numbers;
    words >> verb >> numbers.x >> numbers.y;
    if (verb == "wait") {
      // A frame more, since animations step on a beat that the rehearsal met at other moments.
      wait(std::chrono::ceil<Duration>(numbers.x * 1ms) + 34ms);
    } else {
      ASSERT_NO_FATAL_FAILURE(point(verb, numbers));
    }
  }
  ASSERT_EQ(app.launcher().slot(), kSlot);
  EXPECT_EQ(app.launcher().currentSWF()->clip.label(), "finalpages");
}

}  // namespace
}  // namespace fivedoors
