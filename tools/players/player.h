#pragma once

#include <limits>
#include <string>
#include <vector>

#include "frame/kinds/slide_puzzle.h"
#include "tools/players/driver.h"

namespace fivedoors {

/// A view, one of its close-ups, or the page of an object.
struct Where {
  std::string_view view;
  int slot = 0;
  int page = 0;  ///< The object to examine.
};

/// One thing to bring about. It is skipped if that is already so.
struct Step {
  std::string name;
  Condition done;
  Where where;
  Action play;
};
using Steps = std::vector<Step>;

/// Plays the game that is shown. It may read anything, and acts only through the pointer.
class Player {
 public:
  explicit Player(Driver& driver);

  Driver& driver;
  RoomGame& game;

  /// Plays on from wherever the game stands, for at most that many steps. True once on the final page.
  bool solve(int most = std::numeric_limits<int>::max());
  /// Plays every step that comes before the one of that name.
  void solveUpTo(std::string_view name);

  // Moves. Each waits until what it has set off is over.

  void settle();
  void go(const Where& where);
  /// Out of any page, puzzle and close-up, to the view.
  void backOut();
  void tap(std::string_view name);
  /// Pages the bar to the object, and selects it.
  void select(int object);
  void apply(int object, std::string_view target);
  void setDials(const std::vector<int>& targets, std::string_view stem = "d");
  /// The fewest slides, each as its two cells, that solve the open `SlidePuzzle`.
  std::vector<std::pair<int, int>> slidesToGoal() const;

  // Eyes. A name is an instance name, or the end of a path: "w1", "mc.d3".

  /// The outermost showing clip of that name: in the open page or close-up, or else anywhere in the game.
  Clip& clip(std::string_view name) const;
  /// Where a tap reaches some clip of that name.
  std::optional<Point> pointOf(std::string_view name) const { return tapPoint(game.clip, name); }
  /// The first showing behaviour of that type.
  template <class T>
  T& behaviour() const {
    for (const Clip* candidate : showingClips(game.clip)) {
      if (T* found = candidate->as<T>()) return *found;
    }
    throw Stuck("the puzzle is not shown");
  }

  // Steps, each named after its flag.

  Step doing(Flag done, const Where& where, Action play) const;
  Step looking(Flag seen, const Where& where) const {
    return doing(seen, where, [] {});
  }
  /// For pickups and for what opens on a tap.
  Step tapping(Flag done, const Where& where, std::string_view name);
  Step applying(Flag used, const Where& where, int object, std::string_view target);
  /// `cover`, if given, is tapped first.
  Step dialling(Flag solved, const Where& where, std::vector<int> targets, std::string_view cover = {});

 private:
  void enterPlay();
  void goTo(std::string_view view);
  void play(const Step& step);
  /// Pages the bar to it first.
  void tapIcon(int object);
  Steps steps();
  bool tapIfThere(const Clip& top, std::string_view name);
};

// Each game's steps, in an order that can be played.
namespace game1 {
Steps steps(Player& p);
}
namespace game2 {
Steps steps(Player& p);
}
namespace game3 {
Steps steps(Player& p);
}
namespace game4 {
Steps steps(Player& p);
}
namespace game5 {
Steps steps(Player& p);
}

}  // namespace fivedoors
