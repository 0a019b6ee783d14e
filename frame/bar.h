#pragma once

#include <vector>

#include "frame/game_plan.h"

namespace fivedoors {

/// The inventory strip `pannals`: its icons, its slot anchors, and the name of the selected object.
class Bar {
 public:
  Bar(Clip& document, const BarPlan& plan, std::vector<int>& held)
      : document_(document), plan_(plan), held_(held) {}

  /// It lives as long as the views are shown, which makes it the owner of a take's timers.
  Clip& content() const { return document_["pannals.content"]; }
  Clip& icon(int object) const { return content().child("md", object); }
  Clip& anchor(int slot) const { return content().child("nn", slot); }
  bool holds(int object) const;
  bool selected(int object) const { return icon(object).frame() == kSelected; }

  void select(int object);
  /// Deselects: icons and slots go plain, and the name stays.
  void prev();
  void clearSlots();
  void clearName();

  /// Puts every held icon on the anchor of its place in the list.
  void layOut();
  /// Takes the object out of the list and its icon out of sight, and leaves the gap.
  void remove(int object, Park park);

  /// From 0.
  int page() const;
  void slideTo(int page, Duration time, Ease ease = Ease::quadOut, Action done = {});

 private:
  static constexpr int kPlain = 1;
  static constexpr int kSelected = 2;

  Clip& document_;
  const BarPlan& plan_;
  std::vector<int>& held_;
};

}  // namespace fivedoors
