/*
 * Plays the pairs game. fun2 gathers up to two tiles in turned_, checkFun settles them and counts
 * the pairs, and FinalFun succeeds at fifteen.
 */
#include "games/game2/memory_pairs.h"

namespace fivedoors::game2 {
namespace {

constexpr Duration kMissShown = 200ms;

}  // namespace

MemoryPairs::MemoryPairs(Clip& owner, const Plan& plan)
    : Task(owner, plan.frame, plan.solved, plan.opening, {}) {}

void MemoryPairs::arm() {
  for (int tile = 1; tile <= kTiles; ++tile) {
    listen(clip.child("m", tile), Event::click, [=, this] { fun2(tile); });
  }
}

void MemoryPairs::fun2(int tile) {
  Clip& card = clip.child("m", tile);
  // A miss keeps both tiles in turned_ for 200 ms, so a third tap is ignored until checkFun
  // empties it.
  if (card.frame() == kFaceUp || turned_.size() == 2) return;
  card.gotoAndStop(kFaceUp);
  turned_.push_back(tile);
  if (turned_.size() < 2) return;

  // Tiles 3 and 4 both give tag 2. Tile 31 gives 16, which no other tile has, so it always misses.
  if (tagOf(turned_[0]) == tagOf(turned_[1])) return checkFun(true);
  clip.after(kMissShown, [this] { checkFun(false); });
}

void MemoryPairs::checkFun(bool paired) {
  for (const int tile : std::exchange(turned_, {})) {
    Clip& card = clip.child("m", tile);
    paired ? card.off(Event::click) : card.gotoAndStop(kFaceDown);
  }
  if (paired) ++found_;
  FinalFun();
}

void MemoryPairs::FinalFun() {
  if (found_ == kPairs) succeed();
}

}  // namespace fivedoors::game2
