#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/art.h"

// What the stage shows at one moment, flattened for a device to draw.
namespace fivedoors {

struct Glow {
  Colour colour = 0xFFFFFF;
  double alpha = 1;
  double blur = 5;
  double strength = 2;
  bool inner = false;

  bool operator==(const Glow&) const = default;
};

struct Line {
  Point from;
  Point to;
  double width = 1;
  Colour colour = 0;

  bool operator==(const Line&) const = default;
};

struct Text {
  std::string words;
  const TextStyle* style = nullptr;

  bool operator==(const Text&) const = default;
};

struct Circle {
  Point centre;
  double radius = 0;

  bool operator==(const Circle&) const = default;
};

struct Drawn {
  std::variant<const Picture*, Text, Line> what;
  Matrix matrix;  ///< From its own coordinates to the stage's.
  double alpha = 1;
  Rect window = kStageRect;    ///< Nothing is drawn outside this...
  std::optional<Circle> iris;  ///< ...or this. Both are in stage coordinates.
  std::optional<Glow> glow;

  bool operator==(const Drawn&) const = default;
};

/// From back to front. Equal scenes give equal pictures.
using Scene = std::vector<Drawn>;

}  // namespace fivedoors
