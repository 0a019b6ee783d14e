#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "stage/art.h"
#include "stage/clock.h"
#include "stage/scene.h"
#include "stage/tween.h"

namespace fivedoors {

class Clip;
class Stage;

/// `frame` is the per-frame event, 30 times a second. The others rise from the pointer's target.
enum class Event { press, release, click, move, frame };

/// A frame, by number or by label.
class Frame {
 public:
  constexpr Frame(int number = 0) : number_(number) {}
  constexpr Frame(const char* label) : label_(label) {}
  constexpr Frame(std::string_view label) : label_(label) {}

  explicit operator bool() const { return number_ != 0 || !label_.empty(); }
  int in(const Symbol& symbol) const;

 private:
  int number_ = 0;
  std::string_view label_;
};

/// Code that lives as long as its clip. Its constructor attaches scripts; those reach the children.
class Behaviour {
 public:
  explicit Behaviour(Clip& owner) : clip(owner) {}
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  Clip& clip;
};

/// Refers to a clip that may be gone by the time it is wanted.
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(Clip& clip);

  /// Null once the clip has left the stage.
  Clip* get() const;
  Clip* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::weak_ptr<Clip> clip_;
};

/// A node of the display tree: a timeline with children, or a picture, area or text field.
///
/// A clip that leaves the stage takes its timers, tweens and handlers with it. It stays valid, and deaf,
/// until the event in hand is over, so a script or handler may remove anything. Beyond that, hold a
/// `ClipRef`.
class Clip final : public std::enable_shared_from_this<Clip> {
 public:
  using Role = std::function<void(Clip&)>;

  Clip(Stage& stage, Clip* parent, const Pack& pack, const Symbol& symbol, const Placement* placement);

  // The tree.

  Stage& stage() const { return stage_; }
  const Symbol& symbol() const { return symbol_; }
  const std::string& name() const { return name_; }
  /// The instance names from the root, joined by dots.
  std::string path() const;
  bool alive() const { return alive_; }
  Clip* parent() const { return parent_; }
  /// From back to front.
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  /// The child of that name, or a dotted path of them, on the frame shown; null if there is none.
  /// As in `path`, a clip without a name does not count: what it holds is found through it.
  Clip* find(std::string_view path) const;
  /// As `find`, but its absence is an `ArtFault`.
  Clip& operator[](std::string_view path) const;
  /// `child("d", 3)` is `d3`.
  Clip& child(std::string_view stem, int number) const;

  /// Creates a clip of the art in front of the other children. `role` is given it before its first frame.
  Clip& attach(const Pack& pack, std::string_view symbol, std::string name = {}, const Role& role = {});
  Clip& attach(std::string_view symbol) { return attach(pack_, symbol); }
  /// Adds an empty clip in front of the other children, to draw lines into.
  Clip& addLayer();
  void remove();
  /// Brings it in front of its siblings.
  void raise();
  /// Puts it back at the depth that the art gave it.
  void lower();

  // Behaviour.

  /// Every clip of that name in the art that appears below this one from now on is given the role.
  void cast(std::string_view symbol, Role role);
  /// The same for a role that is one behaviour.
  template <class T>
  void cast(std::string_view symbol) {
    cast(symbol, [](Clip& clip) { clip.add<T>(); });
  }
  template <class T>
  void cast(std::string_view symbol, const typename T::Plan& plan) {
    cast(symbol, [plan](Clip& clip) { clip.add<T>(plan); });
  }

  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    auto behaviour = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& added = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    return added;
  }
  /// Lets a plan be written in place: `clip.add<DialLock>({.targets = ...})`.
  template <class T>
  T& add(const typename T::Plan& plan) {
    return add<T, const typename T::Plan&>(plan);
  }
  /// Its first behaviour of that type, or null.
  template <class T>
  T* as() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
  }
  /// The behaviour of that type on this clip or on the nearest one around it.
  template <class T>
  T& nearest() const {
    for (const Clip* clip = this; clip != nullptr; clip = clip->parent_) {
      if (T* match = clip->as<T>()) return *match;
    }
    fault(std::string("stands in no ") + typeid(T).name());
  }

  // The timeline.

  int frame() const { return frame_; }
  int frames() const { return symbol_.frames; }
  /// That of its frame or of the nearest labelled frame before it.
  std::string_view label() const;
  bool playing() const { return playing_; }
  /// Changes whenever it arrives at a frame, so a delayed step can tell that it has been elsewhere since.
  unsigned visit() const { return visit_; }
  /// A frame's scripts run in the order given, until one of them leaves the frame.
  void onFrame(Frame frame, Action script);
  void stopAt(Frame frame);
  void gotoAndStop(Frame frame);
  void gotoAndPlay(Frame frame);
  void nextFrame() { gotoAndStop(std::min(frame_ + 1, frames())); }
  void prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }
  void play();
  void stop() { playing_ = false; }

  // Its look. A property that code has set no longer follows the keyframes.

  double x() const { return pose_.x; }
  double y() const { return pose_.y; }
  Point position() const { return {pose_.x, pose_.y}; }
  /// Where the art puts it on the parent's frame.
  Point home() const;
  double scale() const { return pose_.scaleX; }
  double rotation() const { return normalAngle(pose_.rotation); }
  double alpha() const { return pose_.alpha; }
  bool visible() const { return visible_; }
  double iris() const { return iris_; }
  const std::optional<Glow>& glow() const { return glow_; }
  const std::string& text() const { return text_; }

  void setX(double x) { set(&Pose::x, x); }
  void setY(double y) { set(&Pose::y, y); }
  void moveTo(Point point);
  void setScale(double scale);
  void setRotation(double angle) { set(&Pose::rotation, angle); }
  void setAlpha(double alpha) { set(&Pose::alpha, alpha); }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// Shows only a circle about its middle: nothing at 0, all of it at 1.
  void setIris(double opening) { iris_ = opening; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }
  void setText(std::string text);
  void drawLine(const Line& line) { lines_.push_back(line); }
  void clearLines() { lines_.clear(); }

  // Its place on the stage.

  Point toStage(Point local) const { return stageMatrix()(local); }
  Point fromStage(Point point) const { return stageMatrix().inverse()(point); }
  Point stagePosition() const { return toStage(pivot()); }
  /// The pointer, in this clip's coordinates.
  Point pointer() const;
  /// The box around what it shows, shadows aside.
  Rect box() const { return boxUnder(stageMatrix(), false); }
  /// The same with its hit areas.
  Rect hitBox() const { return boxUnder(stageMatrix(), true); }
  /// By their boxes.
  bool overlaps(const Clip& other) const { return !box().intersection(other.box()).empty(); }
  /// By their drawn shapes.
  bool touches(const Clip& other) const;
  /// It and every clip around it are visible.
  bool showing() const;

  // Input.

  /// Attaching a handler under a name that the clip already has for the event does nothing.
  void on(Event event, std::string_view name, Action handler);
  void off(Event event, std::string_view name);
  /// Detaches every handler of the event.
  void off(Event event);
  bool handles(Event event) const;
  /// It answers a tap, and so shows the hand cursor.
  bool isButton() const { return handles(Event::press) || handles(Event::click); }
  /// A locked clip swallows what falls on it: neither it, nor what it holds, nor anything beneath hears it.
  void setLocked(bool locked) { locked_ = locked; }
  bool locked() const { return locked_; }
  /// Lets taps pass through to what lies beneath.
  void setThrough(bool through) { through_ = through; }
  /// It follows the pointer, with its position on it, until `stopDrag`.
  void startDrag();
  void stopDrag();

  // Time. This clip is the owner: what it has started ends with it.

  TimerId after(Duration delay, Action action);
  TimerId every(Duration period, Action action);
  void cancel(TimerId id);
  void tween(const Tween& tween, Action done = {}) { this->tween(*this, tween, std::move(done)); }
  /// `done` follows even if the target is gone by then.
  void tween(Clip& target, const Tween& tween, Action done = {});
  /// Leaves its properties where its tweens have brought them. Their ends are still reported.
  void stopTweens();
  /// It or something in it is on its way: an animation that will end, a tween or a one-shot timer.
  bool busy() const;

 private:
  friend class Stage;

  struct Handler {
    Event event;
    std::string name;
    Action action;
    bool attached = true;
  };
  struct Script {
    int frame;
    Action action;
  };

  [[noreturn]] void fault(const std::string& what) const;

  Clip& adopt(const Pack& pack, const Symbol& symbol, const Placement* placement, const Role& role);
  void sortChildren();
  void retire();
  void showFrame(int frame);
  void placeChildren();
  void runScripts();
  void step();

  void set(double Pose::*property, double value);
  void follow(const Pose& keyed);
  Point pivot() const { return placement_ != nullptr ? placement_->pivot : Point{}; }
  Matrix matrix() const { return pose_.matrix(pivot()); }
  Matrix stageMatrix() const;
  Rect boxUnder(const Matrix& toStage, bool withHitAreas) const;
  bool ownShapeCovers(Point local) const;
  bool shapeCovers(Point local) const;
  Clip* targetAt(Point point, const Matrix& parentToStage);
  void draw(Drawn around, Scene& scene) const;

  Stage& stage_;
  Clip* parent_;
  const Pack& pack_;
  const Symbol& symbol_;
  const Placement* placement_;  // Null if code made it.
  std::string name_;
  std::vector<std::shared_ptr<Clip>> children_;
  int homeDepth_ = 0;
  int depth_ = 0;
  int topDepth_;
  bool alive_ = true;

  int rate_;
  int frame_ = 1;
  unsigned visit_ = 0;
  bool scriptsDue_ = true;
  bool playing_ = false;

  Pose pose_;
  std::vector<double Pose::*> setByCode_;
  bool visible_ = true;
  double iris_ = 1;
  std::optional<Glow> glow_;
  std::string text_;
  std::vector<Line> lines_;

  bool locked_ = false;
  bool through_ = false;
  std::vector<std::shared_ptr<Handler>> handlers_;
  std::vector<Script> scripts_;
  std::multimap<const Symbol*, Role> roles_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace fivedoors
