#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/ease.h"
#include "stage/geometry.h"

// The baked art, as the stage reads it. docs/art-format.md tells how it is written.
namespace fivedoors {

/// The art lacks a child, label, clip or file that the code relies on.
class ArtFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Timelines step on one beat, so every frame rate divides this.
inline constexpr int kBeatsPerSecond = 90;
inline constexpr int kDefaultRate = 30;

/// 0xRRGGBB.
using Colour = std::uint32_t;

struct Picture {
  std::string file;        ///< Its pixels, relative to the art folder. Empty if it is kept in bands.
  Rect box;                ///< Where they lie, in whole units.
  Rect solid;              ///< The box of what takes taps: without shadows and glows.
  bool opaque = false;     ///< Nothing shows through anywhere in `box`.
  std::vector<int> edges;  ///< The units of `box`, counted row by row, at which solid and clear change over.
  int width = 0;           ///< Of its pixels, or of all its bands together.
  int height = 0;
  /// A large picture is kept as bands from top to bottom, which are decoded side by side.
  std::vector<Picture> bands;

  bool covers(Point point) const;
  /// The bands, or else the picture itself: what has pixels of its own.
  std::span<const Picture> pieces() const { return bands.empty() ? std::span(this, 1) : std::span(bands); }
  std::span<Picture> pieces() { return bands.empty() ? std::span(this, 1) : std::span(bands); }
};

enum class Font { sans, bold, serif };
enum class Align { left, center, right };

struct TextStyle {
  double size = 18;
  Colour colour = 0xFFFFFF;
  std::optional<Colour> outline;
  Font font = Font::bold;
  Align align = Align::center;

  bool operator==(const TextStyle&) const = default;
};

struct Keyframe {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::linear;  ///< Of the move that ends here.
};

/// One instance on a timeline, over one span of frames.
struct Placement {
  std::string name;
  int symbol = 0;  ///< Index into the pack.
  int first = 1;
  int last = 1;
  std::vector<Keyframe> keys;  ///< At least one, in order.
  Point pivot;
  bool hidden = false;
  bool through = false;
  double reach = 0;  ///< If not 0 its whole box takes taps, grown to this size on the stage.
  std::optional<Rect> hitArea;

  bool holds(int frame) const { return frame >= first && frame <= last; }
  Pose poseAt(int frame) const;
};

struct Label {
  std::string name;
  int frame = 1;
};

/// What a clip is an instance of.
struct Symbol {
  enum class Kind { timeline, picture, area, text };
  enum class Playback { rests, once, loops };

  Kind kind = Kind::timeline;
  std::string name;
  std::string source;  ///< File and line.

  int frames = 1;
  int rate = 0;  ///< 0: as its parent.
  Playback playback = Playback::rests;
  std::vector<Label> labels;          ///< In order of frames.
  std::vector<Placement> placements;  ///< From back to front.
  std::optional<Rect> window;

  Picture picture;
  Rect area;
  std::string text;
  TextStyle style;
};

/// The art of the launcher or of one game.
struct Pack {
  std::string name;
  std::vector<Symbol> symbols;

  const Symbol& operator[](std::string_view symbol) const;
};

std::string encode(const Pack& pack);

/// The packs of an art folder, each read when it is first asked for.
class Library {
 public:
  explicit Library(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  const Pack& pack(const std::string& name);
  /// Lets go of a pack, if it was read. Nothing may point into it any longer.
  void forget(const std::string& name) { packs_.erase(name); }

  static std::filesystem::path fileOf(const std::string& pack) { return pack + ".pack"; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, Pack> packs_;
};

}  // namespace fivedoors
