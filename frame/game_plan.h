#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/state_holder.h"
#include "stage/clip.h"

// What tells one game's document from the others, as far as a table can say it.
namespace fivedoors {

enum class Arrow { right, left, up, down, back };

struct ArrowButton {
  Arrow arrow;
  std::string_view name;
  Event event = Event::press;
  bool clearsSelection = false;
};

struct ArrowRoute {
  Arrow arrow;
  std::string_view target;
  Condition gate;  ///< The arrow shows only while this holds.
};

struct ViewFrame {
  std::string_view label;
  int slots = 0;  ///< Its close-ups.
  std::vector<ArrowRoute> routes;
};

/// An object whose units share one icon.
struct StackCounter {
  int object;
  FieldRef<int> counter;
  int units;  ///< In the whole game.
};

/// A tap on the object's icon shows this frame of the panel.
struct ExaminePage {
  int object;
  int frame;
};

/// The close-ups of one chooser that can still be opened: an empty text, then their numbers.
struct HotspotList {
  FieldRef<List> list;
  int size;
};

/// Where an icon goes that has left the bar. Without a `y` it keeps its own.
struct Park {
  double x;
  std::optional<double> y;
};

struct BarPlan {
  int total;  ///< Icons `md1` to `md<total>`.
  /// The frames of `ntxt`, which names the selected object, if the game has it.
  struct Names {
    int first;
    Frame blank;
  };
  std::optional<Names> names;
  bool toggles = false;    ///< A press on the selected icon deselects it.
  std::string_view sound;  ///< Of a press on an icon, and of using an object up.
  Park park;               ///< Of a used object.

  struct Paging {
    bool vertical = false;
    double step;
    int pages;
    Duration time;
    bool deselects = false;
    std::string_view forward = "mov_up1";
    std::string_view back = "mov_dwn";
    Event backEvent = Event::press;
  } paging;
};

struct GamePlan {
  std::string_view pack;
  std::vector<ViewFrame> views;     ///< From frame 4 on.
  FieldRef<std::string> viewLabel;  ///< Where each view notes its label.

  struct Arrows {
    std::vector<ArrowButton> buttons;
    std::string_view sound;
    Duration delay{};  ///< From the tap to the move, with input off.
  } arrows;

  BarPlan bar;
  FieldRef<std::vector<int>> heldList;  ///< If the state holder keeps it, in place of the document.
  std::vector<StackCounter> stacks;

  struct Panel {
    std::vector<ExaminePage> pages;
    bool slides = false;         ///< It stands beside the stage while it is closed.
    bool deselectsIcon = false;  ///< The tap that opens a page leaves nothing selected.
  } panel;

  std::vector<HotspotList> hotspots;

  /// How this game's choosers, spots, dials and pickups answer.
  struct Manners {
    Duration openDelay{};
    Duration backDelay{};
    std::string_view backSound;
    std::string_view useSound;
    std::string_view dialSound;
    Event pickup = Event::press;  ///< The unit of a stack always answers the press.
  } manners;

  bool hasTimerText = false;
  bool resetsSwitches = false;  ///< A fresh start and the final page turn music and effects back on.
};

}  // namespace fivedoors
