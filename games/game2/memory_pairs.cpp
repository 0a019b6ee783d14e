#include "games/game2/memory_pairs.h"

namespace fivedoors::game2 {
namespace {

constexpr Duration kMissShown = 200ms;

}  // namespace

MemoryPairs::MemoryPairs(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, {}) {}

void MemoryPairs::arm() {
  for (int tile = 1; tile <= kTiles; ++tile) {
    listen(clip.child("m", tile), Event::click, [=, this] { turn(tile); });
  }
}

void MemoryPairs::turn(int tile) {
  Clip& card = clip.child("m", tile);
  if (card.frame() == kFaceUp || turned_.size() == 2) return;
  card.gotoAndStop(kFaceUp);
  turned_.push_back(tile);
  if (turned_.size() < 2) return;

  if (tagOf(turned_[0]) != tagOf(turned_[1])) {
    clip.after(kMissShown, [this] { turnBack(); });
    return;
  }
  for (const int paired : std::exchange(turned_, {})) clip.child("m", paired).off(Event::click);
  if (++found_ == kPairs) succeed();
}

void MemoryPairs::turnBack() {
  for (const int tile : std::exchange(turned_, {})) clip.child("m", tile).gotoAndStop(kFaceDown);
}

}  // namespace fivedoors::game2
