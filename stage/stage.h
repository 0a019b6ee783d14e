#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "stage/clip.h"

namespace fivedoors {

/// The display tree with its clock and its pointer. A device feeds it time and input and draws its `scene`.
class Stage {
 public:
  explicit Stage(Library& library, unsigned seed = 1);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Library& library() const { return library_; }
  /// The empty clip that holds all others.
  Clip& top() const { return *top_; }
  const Clock& clock() const { return clock_; }
  /// Uniform in [from, to).
  double random(double from, double to);

  /// Moves the clock on by exactly this much; frames, timers and tween ends follow in the order they are due.
  void advance(Duration time);
  /// As `advance`, for real time: what was lost in a stall is dropped instead of rushed through.
  void keepUp(Duration elapsed);
  /// How long nothing will change without input: zero while a tween runs, none if nothing is pending.
  std::optional<Duration> idleFor() const;

  void press(Point point);
  void move(Point point);
  void release(Point point);
  Point pointer() const { return pointer_; }
  /// The clip that the pointer event in hand fell on.
  Clip* target() const { return target_.get(); }
  /// The clips that would hear a tap there, from the target outwards. None if a lock swallows it.
  std::vector<Clip*> hearers(Point point) const;
  bool overButton(Point point) const;

  Scene scene() const;

 private:
  friend class Clip;

  /// A handler that was attached when an event began.
  struct Call {
    Clip* clip;
    std::shared_ptr<Clip::Handler> handler;
  };

  static std::vector<Call> callsFor(Event event, const std::vector<Clip*>& clips);
  static void deliver(const std::vector<Call>& calls);
  std::vector<Clip*> pointAt(Point point);
  void keepBeating(Clip& clip);
  void scheduleBeat();
  void beat(std::int64_t number);

  Library& library_;
  std::mt19937 random_;
  Clock clock_;
  Tweens tweens_{clock_};
  std::shared_ptr<Clip> top_;
  std::vector<std::shared_ptr<Clip>> departed_;  // Kept until the event that removed them is over.
  std::vector<ClipRef> beating_;                 // Those that play or listen for frames.
  TimerId nextBeat_{};

  Point pointer_;
  ClipRef target_;
  std::vector<ClipRef> pressed_;
  ClipRef dragged_;
};

}  // namespace fivedoors
