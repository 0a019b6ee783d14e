// The progress record: the saved fields of the document and of its state holder, in the game's store.
#include <set>

#include "frame/room_game.h"

namespace fivedoors {
namespace {

// Years of play, and far from overflowing.
constexpr int kHighestScore = 2'000'000'000;

// The set drops repeats, so a smaller size betrays a duplicate: {3, 3} shrinks to one and fails,
// while {1, 3} passes if highest is 3. An empty list passes.
bool distinctFrom1To(int highest, const std::vector<int>& numbers) {
  const std::set<int> distinct(numbers.begin(), numbers.end());
  return distinct.size() == numbers.size() &&
         std::ranges::all_of(numbers, [=](int number) { return number >= 1 && number <= highest; });
}

// The first element is a fixed filler and no hotspot, so a list with no hotspots left still has
// one entry, and a wholly empty one is refused.
bool isHotspotList(const List& list, int size) {
  if (list.empty() || list.front() != List::value_type("")) return false;
  const auto numbers = valueAs<std::vector<int>>(List(list.begin() + 1, list.end()));
  return numbers && distinctFrom1To(size, *numbers);
}

}  // namespace

// What is in onTheirWay is written as if it had reached array, so a game left in between keeps it.
// The document's record must have an "array" entry, as the search result is used unchecked.
Record RoomGame::progressRecord() const {
  Record all = record();
  std::ranges::move(facts.record(), std::back_inserter(all));
  std::vector<int> held = onTheirWay;
  held.insert(held.end(), array.begin(), array.end());
  std::ranges::find(all, "array", &Record::value_type::first)->second = toValue(held);
  return all;
}

void RoomGame::saveFun() {
  if (!once) return;
  Store& store = facts.so();
  for (auto& [key, value] : progressRecord()) store.write(key, std::move(value));
  store.flush();  // The store logs a failure itself, and keeps the earlier record.
}

void RoomGame::loadFun() {
  load(facts.so());
  facts.load(facts.so());
  // Makes the next enterView run the set-up again, and holds saveFun back until then.
  once = false;
}

// Both dereferences need a stored lastFrame, so this is for a record that canResume has accepted.
void RoomGame::GoFun() { clip.gotoAndStop(*valueAs<int>(*facts.so().read("lastFrame"))); }

bool RoomGame::canResume() const {
  if (facts.so().empty()) return false;
  const std::optional<std::string> fault = faultInRecord();
  if (fault) device_.log("The progress in \"" + facts.storeName() + "\" cannot be resumed: " + *fault);
  return !fault;
}

// The two faultIn calls come first because the range checks dereference what they read.
std::optional<std::string> RoomGame::faultInRecord() const {
  const Store& store = facts.so();
  if (auto fault = faultIn(store)) return fault;
  if (auto fault = facts.faultIn(store)) return fault;

  std::optional<std::string> fault;
  const auto require = [&](const std::string& key, bool sound) {
    if (!sound && !fault) fault = '"' + key + "\" is out of range";
  };
  const auto requireBetween = [&](const std::string& key, double lowest, double highest) {
    const double number = *valueAs<double>(*store.read(key));
    require(key, number >= lowest && number <= highest);
  };

  // Five views allow kFirstView to kFirstView + 4, the same frames for which view() is not null.
  requireBetween("lastFrame", kFirstView, kFirstView + static_cast<int>(plan.views.size()) - 1);
  requireBetween("score", 0, kHighestScore);
  requireBetween("timeCnt", 0, kCountdownStart);
  requireBetween("ans", 0, plan.bar.total);
  require("array", distinctFrom1To(plan.bar.total, *valueAs<std::vector<int>>(*store.read("array"))));
  for (const StackCounter& stack : plan.stacks)
    requireBetween(facts.keyOf(&stack.counter.in(facts)), 0, stack.units);
  for (const HotspotList& hotspots : plan.hotspots) {
    const std::string key = facts.keyOf(&hotspots.list.in(facts));
    require(key, isHotspotList(*valueAs<List>(*store.read(key)), hotspots.size));
  }
  return fault;
}

}  // namespace fivedoors
