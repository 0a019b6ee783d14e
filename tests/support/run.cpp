#include "tests/support/run.h"

#include "platform/art_folder.h"

namespace fivedoors {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The plain build tries every record; the slower one looks for memory faults in a sample.
constexpr std::size_t kStride = 7;
#else
constexpr std::size_t kStride = 1;
#endif

Record withoutTime(Record record) {
  std::erase_if(record, [](const auto& entry) { return entry.first == "score" || entry.first == "timeCnt"; });
  return record;
}

std::string changesBetween(const Record& before, const Record& after) {
  std::string keys;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] != after[i]) keys += ' ' + after[i].first;
  }
  return keys;
}

}  // namespace

Library& realArt() {
  static Library library(artFolder());
  return library;
}

Play::Play(int slot) : slot_(slot) {
  restart();
  touch("play_btn");
  touch("next_btns");
}

Play::Play(int slot, const Record& record) : slot_(slot) {
  restart();
  for (const auto& [key, value] : record) game().facts.so().write(key, value);
  game().facts.so().flush();
  restart();
  touch("loadbtn");
}

void Play::touch(std::string_view name) {
  const std::optional<Point> point = tapPoint(driver().stage.top(), name);
  if (!point) throw Stuck("no tap reaches " + std::string(name));
  driver().tap(*point);
}

void Play::restart() {
  run_ = std::make_unique<AppRun>(data());
  chooseGame(driver(), slot_);
  player_ = std::make_unique<Player>(driver());
}

void Play::saveAndResume() {
  device().raise(DeviceEvent::key);
  restart();
  touch("loadbtn");
}

std::vector<Record> everyRecordOf(int slot) {
  Play play(slot);
  std::vector<Record> records;
  Record last;
  play.driver().watch = [&] {
    if (!play.game().once) return;
    Record record = play.game().progressRecord();
    if (Record facts = withoutTime(record); facts != last) {
      last = std::move(facts);
      records.push_back(std::move(record));
    }
  };
  play.player().solve();
  return records;
}

void expectEveryResumeFinishes(int slot, int share) {
  const std::vector<Record> records = everyRecordOf(slot);
  ASSERT_GT(records.size(), kResumeShares * kStride);
  for (std::size_t i = share * kStride; i < records.size(); i += kResumeShares * kStride) {
    try {
      Play(slot, records[i]).player().solve();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "record " << i << ", after the change of"
                    << changesBetween(records[i - (i > 0)], records[i]) << ": " << error.what();
    }
  }
}

}  // namespace fivedoors
