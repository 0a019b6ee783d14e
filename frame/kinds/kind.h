#pragma once

#include <vector>

#include "frame/room_game.h"

namespace fivedoors {

/// A behaviour of a clip inside a game.
class Kind : public Behaviour {
 public:
  explicit Kind(Clip& owner) : Behaviour(owner), game(owner.nearest<RoomGame>()) {}

 protected:
  RoomGame& game;
};

/// A close-up, by the number of its hotspot list and its own.
struct Hotspot {
  int list;
  int number;
};

/// A run of frames that shows the result of what the player did. Any of its frames may be left out.
struct Reveal {
  Duration delay{};              ///< Before it starts.
  bool lockedMeanwhile = false;  ///< Input is off during the delay too.
  bool bySlot = false;           ///< It is the reward of the enclosing `CloseUp`, and has no frames here.
  Frame from;                    ///< Where it starts; by default `inputOff`, or else `last`.
  Frame inputOff;
  Frame inputOn;
  Frame last;        ///< Where it stops.
  Frame afterwards;  ///< Where a later showing goes; by default `last`.
  Action missed;     ///< What must still follow if the close-up is closed during the delay.

  /// The usual kind: input is off from its first frame to the one before its last.
  static Reveal over(int first, int last) { return {.inputOff = first, .inputOn = last - 1, .last = last}; }

  /// Gives the clip the scripts of these frames.
  void script(Clip& clip, RoomGame& game) const;
  void start(Clip& clip, RoomGame& game) const;
  /// Shows the result without the animation.
  void skip(Clip& clip) const;
};

/// What else changes at the moment when something is solved, used or opened.
struct Consequences {
  std::vector<Flag> sets;
  std::vector<Hotspot> withdraws;
  Action then;
};

/// Something that the player does once. Until its flag is set, its frame waits for the player; from then on
/// that frame leads straight to the result. Spots, locks and boards are all tasks. One without a flag is
/// offered at every showing.
class Task : public Kind {
 protected:
  Task(Clip& owner, Frame frame, Flag done, Reveal reveal, Consequences consequences);

  /// Sets the frame up, each time that it is shown undone.
  virtual void arm() = 0;
  /// Gives the target a handler that lasts until the task is done or its frame is left.
  void listen(Clip& target, Event event, Action handler);
  /// Sets the flags, disarms the targets and starts the reveal.
  void succeed();

 private:
  Flag done_;
  Reveal reveal_;
  Consequences consequences_;
  std::vector<std::pair<ClipRef, Event>> targets_;
};

}  // namespace fivedoors
