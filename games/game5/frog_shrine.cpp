// The shrine at the crossing: seat the four frogs, lead each to its lily, then give their code.
#include "games/game5/choose_puzzle.h"
#include "games/game5/views.h"

namespace fivedoors::game5 {
namespace {

// Both the view's slot and the sockets in the close-up are built from this list, so each of the
// two clips needs children named "f1" to "f4".
const std::vector<SlotSet::Socket> kNiches{{"f1", Object::frog1, &MyVar5::frog_hitted1},
                                           {"f2", Object::frog2, &MyVar5::frog_hitted2},
                                           {"f3", Object::frog3, &MyVar5::frog_hitted3},
                                           {"f4", Object::frog4, &MyVar5::frog_hitted4}};

// Each frog has a track of its own, on which it can only go forward.
SlideRules pondRules() {
  constexpr int kFrog = 1;
  constexpr int kEmpty = 2;
  // The tracks have 7, 6, 6 and 6 cells. They must follow one another from cell 1 without a gap,
  // because the loop below only appends, and a cell's position in the lists is its number.
  constexpr std::array<std::pair<int, int>, 4> kTracks{{{1, 7}, {8, 13}, {14, 19}, {20, 25}}};

  SlideRules rules{.empty = kEmpty};
  for (const auto& [first, last] : kTracks) {
    for (int cell = first; cell <= last; ++cell) {
      rules.start.push_back(cell == first ? kFrog : kEmpty);
      // A cell leads only to the next one, so nothing moves backwards: 3 leads to 4. The last cell
      // of a track names itself, so a frog on 7 has nowhere to go and cannot cross to 8.
      rules.neighbours.push_back({std::min(cell + 1, last)});
      rules.goal.push_back(cell == last ? kFrog : kEmpty);
    }
  }
  return rules;
}

}  // namespace

void castFrogShrine(vorn5& game) {
  game.clip.cast("shrine-slot", [](Clip& slot) {
    slot.add<CloseUp>({.changed = &MyVar5::frog_used, .lying = {{"bug", &MyVar5::bug_taken}}});
    // Each frog shows in the view as soon as its own niche is filled, without waiting for the
    // other three.
    for (const SlotSet::Socket& niche : kNiches)
      showOnceSet(slot, CloseUp::kInView, std::string(niche.name), niche.filled);
  });

  game.clip.cast<SlotSet>("frog-sockets", {.sockets = kNiches,
                                           .fill = {.last = 2},
                                           .allFilled = &MyVar5::all_frog_hitted,
                                           .reward = {.last = 2}});

  game.clip.cast("frog-board", [](Clip& board) {
    // Two puzzles follow each other on one clip. Solving the pond brings the board to frame 2,
    // where the dials work, and their reveal leads on to the bug on "s1".
    board.add<ChoosePuzzle>({.rules = pondRules(),
                             .glow = {.colour = 0xFFFF00, .blur = 4, .strength = 3},
                             .solved = &MyVar5::frog_solved,
                             .opening = {.last = 2}});
    // The dials list frog_seen in `needs`, which is recorded at the mural on the cliff.
    board.add<DialLock>({.frame = 2,
                         .targets = {2, 3, 2, 2},
                         .needs = &MyVar5::frog_seen,
                         .solved = &MyVar5::frog_used,
                         .opening = Reveal::over(3, 24)});
    board.add<ItemPickup>({.frame = "s1", .items = {{"sk", Object::bug, &MyVar5::bug_taken}}});
  });
}

}  // namespace fivedoors::game5
