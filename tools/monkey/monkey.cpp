/*
 * Plays a game badly on purpose and then checks that it can still be completed. A Run is one
 * seeded session: it lets the Player advance, breaks in, acts at random, and finally has the
 * Player finish. The objects held at the end are compared with those of an undisturbed run, and
 * faults travel as exceptions until play() turns them into text. Choices come from one generator
 * per run, so adding, removing or reordering a draw changes what existing seeds do.
 */
#include "tools/monkey/monkey.h"

#include <random>

#include "app/app.h"
#include "platform/headless_device.h"
#include "tools/players/player.h"

namespace fivedoors {

class Monkey::Run {
 public:
  Run(const Monkey& monkey, unsigned seed, std::filesystem::path data, std::vector<std::string>* diary)
      : monkey_(monkey),
        dice_(seed),
        data_(std::move(data)),
        diary_(diary),
        processor_(seed % 2 == 0 ? "ARM" : "x86") {
    start();
  }
  // Moves the last commands into the diary even when an exception ends the run, which is when they
  // are wanted.
  ~Run() { write(); }

  void misbehave() {
    // Between 1 and 12 bouts, each with 0 to 39 acts.
    for (int bouts = 1 + below(12); bouts > 0 && !ended(); --bouts) {
      getSomewhere();
      for (int acts = below(40); acts > 0 && !ended(); --acts) {
        act();
        if (!ended()) pause();
        checkMusic();
      }
      // An act may have left the network off, the finger down or the game closed. The next Player
      // starts with all three put right.
      setNetwork(true);
      if (driver().fingerDown()) driver().release(driver().stage.pointer());
      comeBack();
    }
  }

  /// Returns what the bar held at the end.
  std::vector<int> finish() {
    if (!ended()) {
      Player(driver()).solve(0);
      if (!ended()) checkSoundness();
      Player(driver()).solve();
    }
    checkMusic();
    // Sorted, so that the comparison in play() does not depend on the order in which objects were
    // picked up.
    std::ranges::sort(held_);
    return held_;
  }

 private:
  // What is lost when the app is killed; the data folder and the diary belong to the Run and carry
  // over. The app is built from the device and the driver from the app, so the members must keep
  // this order.
  struct Process {
    Process(const std::filesystem::path& data, const std::string& processor, Library& library)
        : device(data, processor), app(device, library, {}) {}

    HeadlessDevice device;
    App app;
    Driver driver{app};
  };
  // Not a std::exception, so handlers for those let it pass on its way to getSomewhere().
  struct Interruption {};

  Driver& driver() const { return process_->driver; }
  bool ended() const { return driver().game() != nullptr && driver().game()->onFinalPage(); }
  // From 0 to limit - 1. The limit must be above zero, as it is a divisor.
  int below(int limit) { return static_cast<int>(dice_() % limit); }
  Point anywhere() { return {1.0 * below(800), 1.0 * below(480)}; }

  // Fetches the driver's commands first, so that the given one lands after the taps and waits that
  // came before it. With no command, it only fetches.
  void write(const std::string& command = {}) {
    if (diary_ == nullptr || !process_) return;
    std::ranges::move(driver().takeCommands(), std::back_inserter(*diary_));
    if (!command.empty()) diary_->push_back(command);
  }

  void start() {
    process_ = std::make_unique<Process>(data_, processor_, monkey_.library_);
    loops_ = 0;
    driver().watch = [this] {
      // Keeps the latest reading made while `once` is set. finish() returns this reading, not the
      // array as it stands at the end.
      if (const RoomGame* game = driver().game(); game != nullptr && game->once) held_ = game->array;
      // Zero means switched off. A value of 3 throws at the third call, out of the middle of a
      // Driver method.
      if (momentsLeft_ > 0 && --momentsLeft_ == 0) throw Interruption{};
    };
    enter();
  }

  void enter() {
    chooseGame(driver(), monkey_.slot_);
    const Clip& game = driver().game()->clip;
    for (const char* button : {"loadbtn", "play_btn", "next_btns"}) {
      // The point is looked up just before each tap, since the tap before it may have changed the
      // screen. Buttons out of reach are passed over.
      if (const auto point = tapPoint(game, button)) driver().tap(*point);
    }
  }

  // Stops the game's own player in the middle of whatever it has just set off.
  void getSomewhere() {
    Player player(driver());
    // The limit is 0 to 39 one time in three, and otherwise 0 to 5. If the player reports that it
    // is done, there is nothing to interrupt.
    if (player.solve(below(3) == 0 ? below(40) : below(6))) return;
    // Half the time within 30 moments, otherwise within 400, so that both early and late breaks
    // occur.
    momentsLeft_ = 1 + below(below(2) == 0 ? 30 : 400);
    try {
      player.solve();
    } catch (const Interruption&) {
      // That was the aim.
    }
    // Also needed when the player finished before the countdown did, or a later act would be
    // interrupted.
    momentsLeft_ = 0;
  }

  void pause() {
    // Two of the seven entries are 1, which yields no wait at all. The longest possible pause is
    // 1499 ms.
    constexpr std::array kLongest{1, 1, 12, 60, 350, 350, 1500};
    driver().wait(1ms * below(kLongest[below(kLongest.size())]));
  }

  Point target() {
    std::vector<Clip*> clips = showingClips(driver().stage.top());
    std::erase_if(clips, [](const Clip* clip) { return !clip->isButton(); });
    for (int tries = 0; tries < 60 && !clips.empty(); ++tries) {
      const Clip& clip = *clips[below(static_cast<int>(clips.size()))];
      const Point middle = clip.hitBox().centre();
      const std::vector<Clip*> hearers = driver().stage.hearers(middle);
      // It is enough that the clip is among the hearers. Unlike tapPoint(), this allows another
      // button to take the tap first.
      if (std::ranges::count(hearers, &clip) > 0) return {std::floor(middle.x), std::floor(middle.y)};
    }
    return anywhere();
  }

  void drag() {
    if (driver().fingerDown()) driver().release(driver().stage.pointer());
    Point point = target();
    driver().press(point);
    for (int moves = below(8); moves > 0 && driver().game() != nullptr && !ended(); --moves) {
      pause();
      // One move in three jumps to another button; the others shift by -30 to 30 in each
      // direction.
      point = below(3) == 0 ? target() : point + Point{below(61) - 30.0, below(61) - 30.0};
      driver().move(point);
    }
    // One drag in four leaves the finger down, so that the hold lasts into later acts.
    if (below(4) > 0) driver().release(point);
  }

  void raise(DeviceEvent event, const std::string& command) {
    // Noted before the event is raised, so the diary has the command even if the event throws.
    write(command);
    process_->device.raise(event);
  }

  void setNetwork(bool on) {
    write(on ? "network on" : "network off");
    process_->device.setNetwork(on);
  }

  void act() {
    // One roll against rising bounds gives the shares: 66 in 100 tap a button, 8 tap anywhere, 12
    // drag, 3 press the key, 4 visit the background, 4 lose the network and 3 restart.
    const int roll = below(100);
    if (roll < 66) {
      driver().tap(target());
    } else if (roll < 74) {
      driver().tap(anywhere());
    } else if (roll < 86) {
      drag();
    } else if (roll < 89) {
      raise(DeviceEvent::key, "key");
    } else if (roll < 93) {
      raise(DeviceEvent::deactivated, "background");
      pause();
      if (below(3) == 0) setNetwork(below(2) == 0);
      raise(DeviceEvent::activated, "foreground");
    } else if (roll < 97) {
      setNetwork(false);
      pause();
      if (below(4) > 0) setNetwork(true);
    } else {
      const bool saves = below(4) > 0;
      // A quit announces itself to the app, whereas a kill raises no event. Both write to the
      // diary before start() replaces the driver that holds the commands.
      saves ? raise(DeviceEvent::quitting, "quit") : write("kill");
      start();
    }
    comeBack();
  }

  // From the chooser, if a tap has left the game.
  void comeBack() {
    if (driver().game() != nullptr) return;
    setNetwork(true);
    enter();
  }

  void checkMusic() {
    for (const std::string& event : process_->device.takeEvents()) {
      if (event == "silence") loops_ = 0;
      // "music, silence, music" passes, while "music, music" throws.
      if (event == "music" && ++loops_ > 1) throw Stuck("a second music loop was started");
      if (event.find("cannot be resumed") != std::string::npos) throw Stuck(event);
    }
  }

  void checkSoundness() {
    const RoomGame& game = *driver().game();
    for (const StackCounter& stack : game.plan.stacks) {
      // The bar and the counter record the same thing separately: an object must be in the bar
      // exactly when its count is above zero.
      if (game.pannals.holds(stack.object) != (stack.counter.in(game.facts) > 0)) {
        throw Stuck("the count of object " + std::to_string(stack.object) + " does not fit the bar");
      }
    }
    // On ARM, the timers wait for the return from the browser that the walkthrough has opened.
    raise(DeviceEvent::deactivated, "background");
    raise(DeviceEvent::activated, "foreground");
    const int score = game.score;
    const double countdown = game.timeCnt;
    driver().wait(2s);
    // The score must grow by 7 a second, and the countdown fall by 1: after 2 s, 90 becomes 88. A
    // countdown of 2 or less is not compared, as it may run out during the wait.
    if (game.score != score + 14)
      throw Stuck("the score grew by " + std::to_string(game.score - score) + " in 2 s");
    if (countdown > 2 && game.timeCnt != countdown - 2) throw Stuck("the countdown does not count seconds");
  }

  const Monkey& monkey_;
  std::mt19937 dice_;
  const std::filesystem::path data_;
  std::vector<std::string>* const diary_;
  const std::string processor_;
  std::unique_ptr<Process> process_;
  int momentsLeft_ = 0;
  int loops_ = 0;
  std::vector<int> held_;
};

Monkey::Monkey(Library& library, int slot) : library_(library), slot_(slot) {}

std::optional<std::string> Monkey::play(unsigned seed, const std::filesystem::path& data,
                                        std::vector<std::string>* diary) try {
  // Played once per Monkey and kept for later seeds, which is valid because the slot never
  // changes. If this run throws, nothing is stored and the next call tries again.
  if (!leftOver_) leftOver_ = Run(*this, 0, data, nullptr).finish();
  Run run(*this, seed, data, diary);
  run.misbehave();
  if (run.finish() != *leftOver_) return "other objects are left at the end than after an undisturbed game";
  return std::nullopt;
} catch (const std::exception& error) {
  // The run has been destroyed by now, so the diary is already complete.
  return error.what();
}

}  // namespace fivedoors
