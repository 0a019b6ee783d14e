/*
 * Drives the clip tree from two sides, time and the pointer. `advance` fires timers one by one as
 * they fall due, and one of them is the beat that steps playing clips and books the next beat. A
 * pointer event finds the clips under the point, from the target outwards. Both sides list an
 * event's handlers first and call them afterwards, so that handlers may change the tree meanwhile.
 */
#include "stage/stage.h"

#include <utility>

namespace fivedoors {
namespace {

constexpr Duration kLongestCatchUp = 100ms;
constexpr std::int64_t kSecond = Duration(1s).count();

const Pack kNoPack;
const Symbol kNoSymbol;

bool includes(const std::vector<ClipRef>& clips, const Clip* clip) {
  return std::ranges::find(clips, clip, &ClipRef::get) != clips.end();
}

}  // namespace

Stage::Stage(Library& library, unsigned seed)
    : library_(library),
      random_(seed),
      top_(std::make_shared<Clip>(*this, nullptr, kNoPack, kNoSymbol, nullptr)) {}

double Stage::random(double from, double to) {
  return from + (to - from) * (static_cast<double>(random_()) / (std::mt19937::max() + 1.0));
}

// Time.

void Stage::advance(Duration time) {
  const Duration end = clock_.now() + time;
  for (auto due = clock_.nextDue(); due && *due <= end; due = clock_.nextDue()) {
    clock_.moveTo(*due);
    // Tweens go before the timer, so that its action finds the clips as they stand at that moment,
    // and a tween that ends now already has its final values.
    tweens_.update();
    clock_.fireNext();
    departed_.clear();
  }
  clock_.moveTo(end);
  tweens_.update();
}

void Stage::keepUp(Duration elapsed) {
  // With a timer due in 3 s, a stall of 10 s advances only 3.1 s; with a tween running, at most
  // 0.1 s.
  advance(std::min(elapsed, idleFor().value_or(elapsed) + kLongestCatchUp));
}

std::optional<Duration> Stage::idleFor() const {
  if (tweens_.any()) return Duration::zero();
  const auto due = clock_.nextDue();
  return due ? std::optional(*due - clock_.now()) : std::nullopt;
}

void Stage::keepBeating(Clip& clip) {
  if (!includes(beating_, &clip)) beating_.emplace_back(clip);
  if (!clock_.running(nextBeat_)) scheduleBeat();
}

void Stage::scheduleBeat() {
  const std::int64_t number = clock_.now().count() * kBeatsPerSecond / kSecond + 1;
  // Rounded up to a whole tick. With 60 beats and 1000 ticks to a second, beat 1 would fall due at
  // 17; at 16 the line above would yield 1 again and book the same beat.
  const Duration due{(number * kSecond + kBeatsPerSecond - 1) / kBeatsPerSecond};
  nextBeat_ = clock_.start(this, due - clock_.now(), false, [this, number] { beat(number); });
}

void Stage::beat(std::int64_t number) {
  std::erase_if(beating_, [](const ClipRef& c) { return !c || !(c->playing() || c->handles(Event::frame)); });
  if (beating_.empty()) return;
  // Booked before any handler runs, so that a `keepBeating` called from one finds a beat under way
  // and starts no second.
  scheduleBeat();

  // A rate of half `kBeatsPerSecond` is due on every second beat. A rate of 0 or above
  // `kBeatsPerSecond` would divide by zero.
  const auto isDue = [number](int rate) { return number % (kBeatsPerSecond / rate) == 0; };
  std::vector<Clip*> clips;
  std::vector<std::pair<Clip*, unsigned>> stepping;
  for (const ClipRef& clip : beating_) {
    clips.push_back(clip.get());
    if (clip->playing() && isDue(clip->rate_)) stepping.emplace_back(clip.get(), clip->visit_);
  }
  // Listed before the steps but called after them: handlers see the new frames, and one attached
  // during a step is not yet heard.
  const std::vector<Call> calls = isDue(kDefaultRate) ? callsFor(Event::frame, clips) : std::vector<Call>();

  // A clip that a script sends to a frame during this beat shows that frame until the next.
  for (const auto& [clip, visit] : stepping) {
    if (clip->playing() && clip->visit_ == visit) clip->step();
  }
  deliver(calls);
}

// The pointer.

std::vector<Clip*> Stage::hearers(Point point) const {
  // Panels and icons are parked beside the stage, where no finger may reach them.
  if (!kStageRect.contains(point)) return {};
  std::vector<Clip*> clips;
  for (Clip* clip = top_->targetAt(point, {}); clip != nullptr; clip = clip->parent()) {
    // One lock on the way up silences the whole chain, with the clips inside it.
    if (clip->locked()) return {};
    clips.push_back(clip);
  }
  return clips;
}

bool Stage::overButton(Point point) const { return std::ranges::any_of(hearers(point), &Clip::isButton); }

std::vector<Clip*> Stage::pointAt(Point point) {
  departed_.clear();
  pointer_ = point;
  // Moved before the hit test, so that the target is found with the dragged clip in its new place.
  if (dragged_) dragged_->moveTo(dragged_->parent()->pointer());
  std::vector<Clip*> clips = hearers(point);
  target_ = clips.empty() ? ClipRef() : ClipRef(*clips.front());
  return clips;
}

void Stage::press(Point point) {
  const std::vector<Clip*> clips = pointAt(point);
  pressed_.clear();
  for (Clip* clip : clips) pressed_.emplace_back(*clip);
  deliver(callsFor(Event::press, clips));
}

void Stage::move(Point point) { deliver(callsFor(Event::move, pointAt(point))); }

void Stage::release(Point point) {
  std::vector<Clip*> clips = pointAt(point);
  const std::vector<Call> releases = callsFor(Event::release, clips);
  // Only clips that also took the press are clicked. Pressed on one button and released on its
  // neighbour, neither is clicked, but their common parent is.
  std::erase_if(clips, [this](const Clip* clip) { return !includes(pressed_, clip); });
  const std::vector<Call> clicks = callsFor(Event::click, clips);
  pressed_.clear();
  deliver(releases);
  deliver(clicks);
}

std::vector<Stage::Call> Stage::callsFor(Event event, const std::vector<Clip*>& clips) {
  std::vector<Call> calls;
  for (Clip* clip : clips) {
    for (const auto& handler : clip->handlers_) {
      if (handler->event == event) calls.push_back({clip, handler});
    }
  }
  return calls;
}

void Stage::deliver(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    // Checked at each call, because an earlier handler in the list may have removed this clip or
    // detached this handler.
    if (call.clip->alive() && call.handler->attached) call.handler->action();
  }
}

Scene Stage::scene() const {
  Scene scene;
  top_->draw({}, scene);
  return scene;
}

}  // namespace fivedoors
