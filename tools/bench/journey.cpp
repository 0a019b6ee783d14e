/*
 * Plays the games on a headless device and writes the driver's commands, with marks between them,
 * to a script. rehearse takes one Journey through the slots twice in a child process. For each
 * slot, play solves the game, looks into close-ups between attempts, and goes back to the chooser
 * so that the next game can be picked.
 */
#include "tools/bench/journey.h"

#include <fstream>
#include <set>

#include "app/app.h"
#include "platform/art_folder.h"
#include "platform/headless_device.h"
#include "shell/ads.h"
#include "tools/bench/measure.h"
#include "tools/players/player.h"

namespace fivedoors::bench {
namespace {

class Journey {
 public:
  Journey(const std::filesystem::path& data, const std::filesystem::path& script)
      : device_(data), out_(script) {}

  void play(int slot) {
    chooseGame(driver_, slot);
    Player player(driver_);
    player.solve(0);
    mark("rest");
    // The pairs of frame and close-up carry no game number, so each game starts with an empty
    // record.
    seen_.clear();
    driver_.watch = [&] { seen_.emplace(player.game.clip.frame(), player.game.facts.TopCount); };
    do {
      lookAround(player);
    } while (!player.solve(1));
    // The watch refers to the local player, so it must be gone before play returns.
    driver_.watch = {};
    mark("finished");
    leave(player);
  }

  // The pending commands go out first, so that the mark stands after what led up to it.
  void mark(const std::string& word) {
    for (const std::string& command : driver_.takeCommands()) out_ << command << '\n';
    out_ << word << std::endl;
  }

 private:
  // The close-ups of this view that open now and have not been seen.
  void lookAround(Player& player) {
    constexpr int kMostSlots = 16;
    player.backOut();
    if (player.game.view() == nullptr) return;
    for (int slot = 1; slot <= kMostSlots; ++slot) {
      if (player.game.view() == nullptr || seen_.contains({player.game.clip.frame(), slot})) continue;
      try {
        player.go({player.game.view()->label, slot});
      } catch (const std::runtime_error&) {
        // There is no such close-up, or not yet.
      }
    }
  }

  // To the chooser. Only a game in play has a home button.
  void leave(Player& player) {
    player.tap("again_btn");
    player.solve(0);
    for (const char* button : {"hm_btn", "hmeyes_Btn"}) {
      driver_.tap(tapPoint(driver_.stage.top(), button).value());
      driver_.wait(1s);
    }
  }

  // The order of these members matters: the driver is built on the app, and the app on the device
  // and the library.
  Library library_{artFolder()};
  HeadlessDevice device_;
  App app_{device_, library_, kSettings};
  Driver driver_{app_};
  std::ofstream out_;
  std::set<std::pair<int, int>> seen_;
};

}  // namespace

void rehearse(const std::vector<int>& slots, const std::filesystem::path& scratch,
              const std::filesystem::path& script) {
  inChildProcess("the games could not be played through", [&] {
    Journey journey(scratch, script);
    for (const int slot : slots) journey.play(slot);
    journey.mark("again");
    for (const int slot : slots) journey.play(slot);
  });
}

}  // namespace fivedoors::bench
