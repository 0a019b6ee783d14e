// What must hold for each of the five games as a whole.
#include <set>

#include "shell/ads.h"
#include "tests/support/run.h"
#include "tools/monkey/monkey.h"

namespace fivedoors {
namespace {

using namespace testing;

using WholeGame = TestWithParam<int>;
// `Range` leaves out its end, so the games are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Game, WholeGame, Range(1, 6), PrintToStringParamName());

TEST_P(WholeGame, IsSolvedThroughEveryViewCloseUpPageAndObject) {
  Play play(GetParam());
  const RoomGame& game = play.game();
  std::set<std::pair<std::string_view, int>> places;
  std::set<int> pages;
  std::set<int> objects;
  // Notes what the player comes across while solving; the checks below compare it with the game's
  // plan.
  play.driver().watch = [&] {
    if (game.view() == nullptr) return;
    places.emplace(game.view()->label, game.facts.TopCount);
    pages.insert(game.clip["panel"].frame());
    objects.insert(game.array.begin(), game.array.end());
  };
  EXPECT_TRUE(play.player().solve());

  for (const ViewFrame& view : game.plan.views) {
    // Both ends count: a view with 2 slots must have been seen at 0, 1 and 2.
    for (int slot = 0; slot <= view.slots; ++slot) EXPECT_THAT(places, Contains(Pair(view.label, slot)));
  }
  for (const ExaminePage& page : game.plan.panel.pages) EXPECT_THAT(pages, Contains(page.frame));
  // The number of distinct objects held in the course of each game, such as 28 in the third.
  EXPECT_THAT(objects, SizeIs((std::array{37, 20, 28, 22, 45}[GetParam() - 1])));
}

// One of several like pieces of a board.
bool isCell(const Clip& clip) {
  // Cuts the name at its first digit: `p12` gives `p`, and a name without digits stays whole.
  const auto stem = [](const Clip& c) { return c.name().substr(0, c.name().find_first_of("0123456789")); };
  // The clip counts itself, so `p1` to `p9` are just enough.
  return std::ranges::count_if(clip.parent()->children(),
                               [&](const auto& c) { return stem(*c) == stem(clip); }) >= 9;
}

TEST_P(WholeGame, AFingerCanHitEveryTargetAndNothingLiesOverIt) {
  constexpr Rect kBanner{240, 430, 320, 50};
  Play play(GetParam());
  const RoomGame& game = play.game();
  // A set, since the same fault can turn up at many moments and should be reported once.
  std::set<std::string> faults;
  play.driver().watch = [&] {
    if (game.view() == nullptr || game.clip.locked() || game.clip.busy() || play.driver().fingerDown())
      return;
    for (const Clip* target : showingClips(game.clip)) {
      if (!target->isButton() || target->path().find("pannals") != std::string::npos) continue;
      const std::optional<Point> point = tapPoint(*target);
      if (!point) continue;
      const std::string name = std::string(game.view()->label) + ' ' + target->path();
      // Only the part on the stage counts, as `Stage::hearers` ignores points beside it.
      const Rect box = target->hitBox().intersection(kStageRect);
      if (std::min(box.width, box.height) < (isCell(*target) ? 35.5 : 43.5))
        faults.insert(name + " is too small");

      // Only a square of 36 about the centre must be clear; the edges may reach under. Above the
      // middle of the banner, a centre at y = 412 ends the square at 430 and just misses it, while
      // 413 meets it.
      const Rect heart = Rect{box.centre().x, box.centre().y}.atLeast(36);
      const auto meets = [&](const Rect& other) { return !heart.intersection(other).empty(); };
      if (meets(kBanner)) faults.insert(name + " is under the banner");
      for (const char* control : {"pannals", "hm_btn", "mute_btn", "walk_btn"}) {
        if (target->name() != control && meets(game.clip[control].box()))
          faults.insert(name + " is under " + control);
      }
    }
  };
  play.player().solve();
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

#ifdef __SANITIZE_ADDRESS__
// The plain build tries every record; the slower one looks for memory faults in a sample.
constexpr std::size_t kStride = 7;
#else
constexpr std::size_t kStride = 1;
#endif

Record withoutTime(Record record) {
  // Left in, a change of these two alone would make a new record in `everyRecordOf`.
  std::erase_if(record, [](const auto& entry) { return entry.first == "score" || entry.first == "timeCnt"; });
  return record;
}

std::string changesBetween(const Record& before, const Record& after) {
  std::string keys;
  // Compares by position: both records need the same keys in the same order, and `before` must be
  // no shorter.
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] != after[i]) keys += ' ' + after[i].first;
  }
  return keys;
}

/// Solves the game once, and returns each record that a save could have written on the way.
std::vector<Record> everyRecordOf(int slot) {
  Play play(slot);
  std::vector<Record> records;
  Record last;
  play.driver().watch = [&] {
    if (!play.game().once) return;
    Record record = play.game().progressRecord();
    // Compared without the time but stored whole. Only the last record is compared, so a state
    // that comes back later is stored again.
    if (Record facts = withoutTime(record); facts != last) {
      last = std::move(facts);
      records.push_back(std::move(record));
    }
  };
  play.player().solve();
  return records;
}

// The shares only spread these long checks over the cores.
class Shared : public TestWithParam<std::tuple<int, int>> {
 protected:
  static constexpr int kShares = 4;
  const int slot = std::get<0>(GetParam());
  const int share = std::get<1>(GetParam());

 public:
  static auto all() { return Combine(Range(1, 6), Range(0, kShares)); }
};
INSTANTIATE_TEST_SUITE_P(GameAndShare, Shared, Shared::all());

TEST_P(Shared, TheGameIsFinishedAfterAKillAtEveryMomentWhenTheRecordDiffers) {
  const std::vector<Record> records = everyRecordOf(slot);
  // Gives even the last share, which starts at 3 * `kStride`, a record to try.
  ASSERT_GT(records.size(), kShares * kStride);
  // With a stride of 1, share 2 takes records 2, 6, 10 and so on; with 7 it takes 14, 42, 70. No
  // two shares take the same record.
  for (std::size_t i = share * kStride; i < records.size(); i += kShares * kStride) {
    // Caught inside the loop, so that one failure does not keep the remaining records from being
    // tried.
    try {
      Play(slot, records[i]).player().solve();
    } catch (const std::exception& error) {
      // Record 0 has none before it, so it is compared with itself and lists no change.
      ADD_FAILURE() << "record " << i << ", after the change of"
                    << changesBetween(records[i - (i > 0)], records[i]) << ": " << error.what();
    }
  }
}

TEST_P(Shared, ARandomPlayerFindsNoDeadEnd) {
  constexpr int kSeeds = 24;
  Monkey monkey(realArt(), slot);
  // Share 0 plays seeds 1, 5, 9 up to 21 and share 3 plays 4, 8 up to 24, so each seed is played
  // once for a game.
  for (int seed = 1 + share; seed <= kSeeds; seed += kShares) {
    EXPECT_EQ(monkey.play(seed, ScratchFolder().path()), std::nullopt) << "seed " << seed;
  }
}

TEST(Journey, LeadsFromTheSplashThroughAllFiveGamesAndBackToTheChooser) {
  // Declared before the run, so that the folder outlives it.
  const ScratchFolder data;
  AppRun run(data.path());
  Driver& driver = run.driver;
  const Clip& root = driver.launcher.clip;
  chooseGame(driver, 1);
  for (int slot = 1; slot <= 5; ++slot) {
    // Only the first game is picked in the chooser; the others must follow from the tap on
    // `NextLev` below.
    ASSERT_EQ(driver.launcher.slot(), slot);
    ASSERT_TRUE(Player(driver).solve());
    EXPECT_GT(std::stoi(driver.game()->clip["total_txt"].text()), 0);
    driver.tap(tapPoint(root, "NextLev").value());
    driver.wait(5s);
  }
  EXPECT_EQ(driver.game(), nullptr);
  EXPECT_TRUE(tapPoint(root, "lmc.m1"));
  // A timer that a finished game left behind would show here.
  EXPECT_EQ(driver.stage.clock().timerCount(), 0);
}

}  // namespace
}  // namespace fivedoors
