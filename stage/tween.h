#pragma once

#include <optional>
#include <vector>

#include "stage/clock.h"
#include "stage/ease.h"
#include "stage/geometry.h"

namespace fivedoors {

class Clip;

/// Where a tween takes a clip, and how. What is left out stays as it is.
struct Tween {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Point> to;
  /// From where it stands through these points; the ease applies to the distance along them.
  std::vector<Point> route;
  std::optional<double> scale;
  std::optional<double> rotation;  ///< From the angle that it reads now, so 360 is a whole turn.
  std::optional<double> alpha;
  std::optional<double> iris;
  std::optional<bool> visible;  ///< Shown while the tween runs, and as given from its end.
  Duration time{};
  Ease ease = Ease::quadOut;
};

/// The tweens that are under way. Their ends are timers of the clock, and so keep its order.
class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}

  /// Takes its properties over from earlier tweens, which still report their end.
  void start(const Clip& owner, Clip& target, const Tween& tween, Action done);
  /// Brings every tweened property to the clock's time.
  void update();
  /// Leaves the clip's properties where they are.
  void release(const Clip& target);
  /// The clip is gone, as owner and as target.
  void forget(const Clip& clip);
  bool any() const { return !tracks_.empty(); }

 private:
  enum class Property { x, y, scale, rotation, alpha, iris, visible };
  struct Stop {
    double progress;
    double value;
  };
  /// One property of one tween.
  struct Track {
    const Clip* owner;
    Clip* target;
    Property property;
    std::vector<Stop> stops;
    Duration start;
    Duration time;
    Ease ease;
  };

  static void apply(const Track& track, double value);

  Clock& clock_;
  std::vector<Track> tracks_;
};

}  // namespace fivedoors
