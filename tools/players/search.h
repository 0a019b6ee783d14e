#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace fivedoors {

/// The fewest moves from `start` to a goal, or none if there is no way.
/// `moves(state, offer)` calls `offer(move, nextState)` for each legal move.
template <class Move, class State>
std::optional<std::vector<Move>> shortestWay(const State& start, auto moves, auto isGoal) {
  std::map<State, std::pair<const State*, Move>> cameFrom{{start, {nullptr, Move{}}}};
  for (std::deque<const State*> open{&cameFrom.begin()->first}; !open.empty(); open.pop_front()) {
    const State* state = open.front();
    if (isGoal(*state)) {
      std::vector<Move> way;
      for (; cameFrom.at(*state).first != nullptr; state = cameFrom.at(*state).first) {
        way.push_back(cameFrom.at(*state).second);
      }
      std::ranges::reverse(way);
      return way;
    }
    moves(*state, [&](Move move, const State& next) {
      const auto [entry, isNew] = cameFrom.try_emplace(next, state, move);
      if (isNew) open.push_back(&entry->first);
    });
  }
  return std::nullopt;
}

}  // namespace fivedoors
