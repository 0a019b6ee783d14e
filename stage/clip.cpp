// A clip's place in the tree, its timeline, its handlers and its timers.
#include "stage/clip.h"

#include <utility>

#include "stage/stage.h"

namespace fivedoors {
namespace {

[[noreturn]] void faultOf(const Symbol& symbol, const std::string& what) {
  throw ArtFault(symbol.source + ": clip '" + symbol.name + "' " + what);
}

}  // namespace

// An empty label selects the number, so a default `Frame` (number 0) faults here: valid numbers
// run from 1 to `frames`.
int Frame::in(const Symbol& symbol) const {
  if (label_.empty()) {
    if (number_ < 1 || number_ > symbol.frames) faultOf(symbol, "has no frame " + std::to_string(number_));
    return number_;
  }
  const auto found = std::ranges::find(symbol.labels, label_, &Label::name);
  if (found == symbol.labels.end()) faultOf(symbol, "has no label '" + std::string(label_) + "'");
  return found->frame;
}

ClipRef::ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

Clip* ClipRef::get() const {
  // The lock alone is not enough. A removed clip is still owned by the stage's `departed_` for a
  // while, so `alive` must be asked too.
  const std::shared_ptr<Clip> clip = clip_.lock();
  return clip && clip->alive() ? clip.get() : nullptr;
}

// `topDepth_` starts at the number of placements, whose own depths are their indices. With 3
// placements these take 0 to 2 and the first clip attached by code gets 4, in front of them all.
Clip::Clip(Stage& stage, Clip* parent, const Pack& pack, const Symbol& symbol, const Placement* placement)
    : stage_(stage),
      parent_(parent),
      pack_(pack),
      symbol_(symbol),
      placement_(placement),
      topDepth_(static_cast<int>(symbol.placements.size())),
      rate_(symbol.rate),
      text_(symbol.text) {
  // A game keeps its own rate inside the launcher.
  if (rate_ == 0) rate_ = placement != nullptr ? parent->rate_ : kDefaultRate;
  if (placement != nullptr) {
    name_ = placement->name;
    pose_ = placement->poseAt(parent->frame_);
    visible_ = !placement->hidden;
    through_ = placement->through;
  }
}

void Clip::fault(const std::string& what) const {
  faultOf(symbol_, what + " (" + path() + ", frame " + std::to_string(frame_) + ")");
}

// The tree.

std::string Clip::path() const {
  const std::string above = parent_ != nullptr ? parent_->path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

// The first child whose name matches the first part decides: if the rest of the path is not found
// in it, no other child is tried. Unnamed children are searched only after that, with the whole
// path.
Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, dot)) continue;
    return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
  }
  for (const auto& child : children_) {
    if (Clip* found = child->name_.empty() ? child->find(path) : nullptr) return found;
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view path) const {
  Clip* found = find(path);
  if (found == nullptr) fault("has no child '" + std::string(path) + "'");
  return *found;
}

Clip& Clip::child(std::string_view stem, int number) const {
  return (*this)[std::string(stem) + std::to_string(number)];
}

Clip& Clip::attach(const Pack& pack, std::string_view symbol, std::string name, const Role& role) {
  // The name is set before the role runs, so that faults and paths are right inside it. The
  // scripts of the first frame have run by the time this returns.
  Clip& child = adopt(pack, pack[symbol], nullptr, [&](Clip& created) {
    created.name_ = std::move(name);
    if (role) role(created);
  });
  child.runScripts();
  return child;
}

Clip& Clip::addLayer() {
  // Shared by all layers and static, because a clip keeps only a reference to its symbol.
  static const Symbol kEmpty;
  return adopt(pack_, kEmpty, nullptr, {});
}

Clip& Clip::adopt(const Pack& pack, const Symbol& symbol, const Placement* placement, const Role& role) {
  const auto child = std::make_shared<Clip>(stage_, this, pack, symbol, placement);
  // A clip added to a removed parent is born dead, so it can start no timers or tweens that nobody
  // would end.
  child->alive_ = alive_;
  child->homeDepth_ =
      placement != nullptr ? static_cast<int>(placement - symbol_.placements.data()) : ++topDepth_;
  child->depth_ = child->homeDepth_;
  children_.insert(std::ranges::upper_bound(children_, child->depth_, {}, &Clip::depth_), child);

  // The order matters. Playing comes first, so that a role can stop it. Then come the clip's own
  // role and those cast by the clips around it, from the nearest outwards. Children come last, so
  // that roles cast by these reach them. Scripts stay due until `runScripts`.
  if (symbol.playback != Symbol::Playback::rests) child->play();
  if (role) role(*child);
  for (const Clip* director = this; director != nullptr; director = director->parent_) {
    const auto [first, last] = director->roles_.equal_range(&symbol);
    for (auto entry = first; entry != last; ++entry) entry->second(*child);
  }
  child->placeChildren();
  return *child;
}

void Clip::remove() {
  if (!alive_ || parent_ == nullptr) return;
  retire();
  // The stage takes a share before the parent lets go of its own. Otherwise the erasure could
  // destroy this clip while its code still runs.
  stage_.departed_.push_back(shared_from_this());
  std::erase(parent_->children_, shared_from_this());
}

void Clip::retire() {
  alive_ = false;
  playing_ = false;
  stage_.clock_.cancelAllOf(this);
  stage_.tweens_.forget(*this);
  // What it holds dies with it but stays in its `children_`, so code that still runs can go on
  // using those references.
  for (const auto& child : children_) child->retire();
}

void Clip::raise() {
  depth_ = ++parent_->topDepth_;
  parent_->sortChildren();
}

void Clip::lower() {
  // `homeDepth_` never changes after creation. For a clip of the art it is also the index of its
  // placement, on which `placeChildren` relies.
  depth_ = homeDepth_;
  parent_->sortChildren();
}

void Clip::sortChildren() { std::ranges::sort(children_, {}, &Clip::depth_); }

void Clip::cast(std::string_view symbol, Role role) { roles_.emplace(&pack_[symbol], std::move(role)); }

// The timeline.

std::string_view Clip::label() const {
  // Finds the first label after the frame and steps back one. With labels at 1 and 10, frame 9
  // gives the one at 1 and frame 10 the one at 10. Before the first label the result is empty.
  const auto next = std::ranges::upper_bound(symbol_.labels, frame_, {}, &Label::frame);
  return next == symbol_.labels.begin() ? std::string_view() : std::prev(next)->name;
}

// The frame is resolved now, so a wrong label faults here and not when the frame is reached.
void Clip::onFrame(Frame frame, Action script) { scripts_.push_back({frame.in(symbol_), std::move(script)}); }

void Clip::stopAt(Frame frame) {
  onFrame(frame, [this] { stop(); });
}

void Clip::gotoAndStop(Frame frame) {
  // Stops before the frame is shown, so that a script on that frame can call `play` and have the
  // last word. `gotoAndPlay` likewise lets a `stopAt` there win.
  stop();
  showFrame(frame.in(symbol_));
}

void Clip::gotoAndPlay(Frame frame) {
  play();
  showFrame(frame.in(symbol_));
}

void Clip::play() {
  if (!alive_) return;
  playing_ = true;
  stage_.keepBeating(*this);
}

void Clip::step() {
  const bool loops = symbol_.playback == Symbol::Playback::loops;
  // With 5 frames, a step from 4 stops and then shows 5, where a script may start it again. A loop
  // goes from 5 to 5 % 5 + 1 = 1.
  if (!loops && frame_ + 1 >= frames()) stop();
  showFrame(loops ? frame_ % frames() + 1 : std::min(frame_ + 1, frames()));
}

void Clip::showFrame(int frame) {
  // Going to the frame already shown does nothing: its scripts do not run again and `visit` stays.
  if (!alive_ || frame == frame_) return;
  frame_ = frame;
  ++visit_;
  scriptsDue_ = true;
  // `frame_` is set by now, since new children take their pose from it. They are placed before the
  // scripts run, so that these can find them.
  placeChildren();
  runScripts();
}

void Clip::placeChildren() {
  std::vector<bool> present(symbol_.placements.size());
  // Walks a copy, since `remove` erases from `children_`. Children made by code have no placement
  // and stay on every frame. One of the art keeps its state while its span lasts; if the timeline
  // leaves the span and returns, a new clip is made.
  for (const auto& child : std::vector(children_)) {
    if (child->placement_ == nullptr) continue;
    if (child->placement_->holds(frame_)) {
      present[child->homeDepth_] = true;
      child->follow(child->placement_->poseAt(frame_));
    } else {
      child->remove();
    }
  }
  for (std::size_t i = 0; i < present.size(); ++i) {
    const Placement& placement = symbol_.placements[i];
    if (!present[i] && placement.holds(frame_)) adopt(pack_, pack_.symbols[placement.symbol], &placement, {});
  }
}

void Clip::runScripts() {
  // The flag is cleared first, so that a nested call does not run the same scripts again. If a
  // script goes to another frame, that frame's scripts run inside the call, and the changed
  // `visit_` ends this loop.
  if (std::exchange(scriptsDue_, false)) {
    const unsigned visit = visit_;
    for (std::size_t i = 0; i < scripts_.size() && alive_ && visit_ == visit; ++i) {
      // A copy, since a script may attach further scripts.
      if (scripts_[i].frame == frame_) Action(scripts_[i].action)();
    }
  }
  // The children's scripts follow their parent's. The copy keeps them in existence meanwhile, and
  // `alive_` skips those that an earlier script removed.
  for (const auto& child : std::vector(children_)) {
    if (child->alive_ && child->scriptsDue_) child->runScripts();
  }
}

// Its look.

Point Clip::home() const {
  if (placement_ == nullptr) return {};
  const Pose pose = placement_->poseAt(parent_->frame_);
  return {pose.x, pose.y};
}

void Clip::moveTo(Point point) {
  setX(point.x);
  setY(point.y);
}

void Clip::setScale(double scale) {
  set(&Pose::scaleX, scale);
  set(&Pose::scaleY, scale);
}

void Clip::setText(std::string text) {
  if (symbol_.kind != Symbol::Kind::text) fault("is no text field");
  text_ = std::move(text);
}

void Clip::set(double Pose::*property, double value) {
  pose_.*property = value;
  // Each property is listed once. `follow` reads the list at every new frame of the parent.
  if (std::ranges::find(setByCode_, property) == setByCode_.end()) setByCode_.push_back(property);
}

void Clip::follow(const Pose& keyed) {
  // Takes the keyed pose, then puts back what code has set. If code set x to 50 and the keyframe
  // says x 80, y 20, the result is x 50, y 20.
  const Pose own = std::exchange(pose_, keyed);
  for (const auto property : setByCode_) pose_.*property = own.*property;
}

// Input.

void Clip::on(Event event, std::string_view name, Action handler) {
  // The first handler of a name stays. To replace it, call `off` before.
  if (std::ranges::any_of(handlers_, [&](const auto& h) { return h->event == event && h->name == name; }))
    return;
  handlers_.push_back(std::make_shared<Handler>(Handler{event, std::string(name), std::move(handler)}));
  if (event == Event::frame) stage_.keepBeating(*this);
}

void Clip::off(Event event, std::string_view name) {
  for (const auto& handler : handlers_) {
    // Marked as well as erased, because a handler is shared: whoever still holds it can see that
    // it was detached.
    if (handler->event == event && handler->name == name) handler->attached = false;
  }
  std::erase_if(handlers_, [](const auto& handler) { return !handler->attached; });
}

void Clip::off(Event event) {
  // The copy also keeps each name alive, which `off` receives only as a view into the handler it
  // erases.
  for (const auto& handler : std::vector(handlers_)) off(event, handler->name);
}

bool Clip::handles(Event event) const {
  return std::ranges::any_of(handlers_, [event](const auto& handler) { return handler->event == event; });
}

void Clip::startDrag() {
  stage_.dragged_ = *this;
  // The pointer is taken in the parent's coordinates, as the pose is. This counts as set by code,
  // so x and y no longer follow the keyframes even after the drag.
  moveTo(parent_->pointer());
}

void Clip::stopDrag() {
  if (stage_.dragged_.get() == this) stage_.dragged_ = {};
}

// Time.

TimerId Clip::after(Duration delay, Action action) {
  // The timers of a removed clip have already been cancelled, so a new one would outlive its
  // owner.
  return alive_ ? stage_.clock_.start(this, delay, false, std::move(action)) : TimerId::none;
}

TimerId Clip::every(Duration period, Action action) {
  return alive_ ? stage_.clock_.start(this, period, true, std::move(action)) : TimerId::none;
}

void Clip::cancel(TimerId id) { stage_.clock_.cancel(id); }

void Clip::tween(Clip& target, const Tween& tween, Action done) {
  if (alive_) stage_.tweens_.start(*this, target, tween, std::move(done));
}

bool Clip::busy() const {
  // Loops and repeating timers do not count: they have no end that one could wait for.
  return (playing_ && symbol_.playback != Symbol::Playback::loops) || stage_.clock_.awaits(this) ||
         std::ranges::any_of(children_, &Clip::busy);
}

void Clip::stopTweens() { stage_.tweens_.release(*this); }

}  // namespace fivedoors
