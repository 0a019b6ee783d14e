/*
 * Moves clips over time with one track for each tweened property. `start` reads where the clip
 * stands and files the tracks; `update` writes the values for the clock's present time and drops
 * finished tracks. A separate timer reports the end, so `update` must run before timers fire if
 * the report is to find the final values.
 */
#include "stage/tween.h"

#include "stage/clip.h"

namespace fivedoors {

void Tweens::start(const Clip& owner, Clip& target, const Tween& tween, Action done) {
  const auto follow = [&](Property property, std::vector<Stop> stops) {
    if (!target.alive()) return;
    // Two tracks on one property would overwrite each other. The last one filed wins, so within
    // one tween a `route` overrides `x`, `y` and `to`.
    std::erase_if(tracks_, [&](const Track& t) { return t.target == &target && t.property == property; });
    tracks_.push_back({&owner, &target, property, std::move(stops), clock_.now(), tween.time, tween.ease});
  };
  const auto move = [&](Property property, double from, std::optional<double> to) {
    if (to) follow(property, {{0, from}, {1, *to}});
  };

  move(Property::x, target.x(), tween.to ? tween.to->x : tween.x);
  move(Property::y, target.y(), tween.to ? tween.to->y : tween.y);
  move(Property::scale, target.scale(), tween.scale);
  move(Property::rotation, target.rotation(), tween.rotation);
  move(Property::alpha, target.alpha(), tween.alpha);
  move(Property::iris, target.iris(), tween.iris);
  // Starts from 1 even for a hidden clip, and `apply` counts even 0.01 as shown, so hiding waits
  // for the end.
  if (tween.visible) move(Property::visible, 1, *tween.visible ? 1 : 0);

  if (!tween.route.empty()) {
    std::vector<Stop> xs{{0, target.x()}};
    std::vector<Stop> ys{{0, target.y()}};
    for (const Point next : tween.route) {
      // From (0, 0) through (30, 0) and (30, 40) the stops lie at 0, 30 and 70. Half of that is
      // 35, where x is 30 and y is 5.
      const double travelled = xs.back().progress + (next - Point{xs.back().value, ys.back().value}).length();
      xs.push_back({travelled, next.x});
      ys.push_back({travelled, next.y});
    }
    follow(Property::x, std::move(xs));
    follow(Property::y, std::move(ys));
  }

  clock_.start(&owner, tween.time, false, [done = std::move(done)] {
    if (done) done();
  });
}

void Tweens::update() {
  const auto over = [now = clock_.now()](const Track& track) { return now >= track.start + track.time; };
  for (const Track& track : tracks_) {
    // Must come before the division below, which would be by zero for a tween of no time. `hold`
    // makes its jump here.
    if (over(track)) {
      apply(track, track.stops.back().value);
      continue;
    }
    const double t = std::chrono::duration<double>(clock_.now() - track.start) / track.time;
    const double progress = eased(track.ease, t) * track.stops.back().progress;
    // An overshoot carries on along the last leg.
    auto to = track.stops.begin() + 1;
    while (to->progress < progress && to + 1 != track.stops.end()) ++to;
    const Stop& from = *(to - 1);
    const double leg = to->progress - from.progress;
    // Two stops at the same place give a leg of 0; the later value is then taken without dividing.
    apply(track, std::lerp(from.value, to->value, leg > 0 ? (progress - from.progress) / leg : 1));
  }
  std::erase_if(tracks_, over);
}

void Tweens::release(const Clip& target) {
  std::erase_if(tracks_, [&](const Track& track) { return track.target == &target; });
}

void Tweens::forget(const Clip& clip) {
  // Tracks hold bare pointers, so those of both roles must go. Whatever this clip was moving
  // elsewhere stops where it is.
  std::erase_if(tracks_, [&](const Track& track) { return track.target == &clip || track.owner == &clip; });
}

void Tweens::apply(const Track& track, double value) {
  Clip& clip = *track.target;
  switch (track.property) {
    case Property::x:
      return clip.setX(value);
    case Property::y:
      return clip.setY(value);
    case Property::scale:
      return clip.setScale(value);
    case Property::rotation:
      return clip.setRotation(value);
    case Property::alpha:
      return clip.setAlpha(value);
    case Property::iris:
      return clip.setIris(value);
    case Property::visible:
      return clip.setVisible(value != 0);
  }
}

}  // namespace fivedoors
