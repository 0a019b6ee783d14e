#include "stage/art.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace fivedoors {
namespace {

// A pack file is its fields in a row, in the byte order of the machine that baked and runs it.
constexpr std::string_view kSignature = "fivedoors pack 1";

template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

void fields(auto& io, Is<Rect> auto& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Is<Pose> auto& p) { io(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha); }
void fields(auto& io, Is<Picture> auto& p) { io(p.file, p.box, p.solid, p.opaque, p.edges); }
void fields(auto& io, Is<TextStyle> auto& s) { io(s.size, s.colour, s.outline, s.font, s.align); }
void fields(auto& io, Is<Keyframe> auto& k) { io(k.frame, k.pose, k.ease); }
void fields(auto& io, Is<Label> auto& l) { io(l.name, l.frame); }
void fields(auto& io, Is<Placement> auto& p) {
  io(p.name, p.symbol, p.first, p.last, p.keys, p.pivot.x, p.pivot.y, p.hidden, p.through, p.reach,
     p.hitArea);
}
void fields(auto& io, Is<Symbol> auto& s) {
  io(s.kind, s.name, s.source, s.frames, s.rate, s.playback, s.labels, s.placements, s.window, s.picture,
     s.area, s.text, s.style);
}

class Writer {
 public:
  std::string bytes{kSignature};

  void operator()(const auto&... values) { (put(values), ...); }

 private:
  template <class T>
  void put(const T& value) {
    if constexpr (std::is_scalar_v<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (requires { value.size(); }) {
      put(static_cast<std::uint32_t>(value.size()));
      for (const auto& element : value) put(element);
    } else if constexpr (requires { value.has_value(); }) {
      put(value.has_value());
      if (value) put(*value);
    } else {
      fields(*this, value);
    }
  }
};

class Reader {
 public:
  Reader(std::string_view bytes, std::string file) : bytes_(bytes), file_(std::move(file)) {
    require(bytes_.starts_with(kSignature));
    bytes_.remove_prefix(kSignature.size());
  }

  void operator()(auto&... values) { (get(values), ...); }

 private:
  void require(bool sound) const {
    if (!sound) throw ArtFault("the art is missing or damaged: " + file_);
  }

  template <class T>
  void get(T& value) {
    if constexpr (std::is_scalar_v<T>) {
      require(bytes_.size() >= sizeof value);
      std::memcpy(&value, bytes_.data(), sizeof value);
      bytes_.remove_prefix(sizeof value);
    } else if constexpr (requires { value.size(); }) {
      std::uint32_t size = 0;
      get(size);
      require(size <= bytes_.size());
      value.resize(size);
      for (auto& element : value) get(element);
    } else if constexpr (requires { value.has_value(); }) {
      bool present = false;
      get(present);
      if (present) get(value.emplace());
    } else {
      fields(*this, value);
    }
  }

  std::string_view bytes_;
  std::string file_;
};

}  // namespace

bool Picture::covers(Point point) const {
  if (!box.contains(point)) return false;
  const int unit =
      static_cast<int>(point.y - box.y) * static_cast<int>(box.width) + static_cast<int>(point.x - box.x);
  return (std::ranges::upper_bound(edges, unit) - edges.begin()) % 2 == 1;
}

Pose Placement::poseAt(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  if (next == keys.begin()) return next->pose;
  const Keyframe& from = *std::prev(next);
  if (next == keys.end()) return from.pose;

  const double t = eased(next->ease, static_cast<double>(frame - from.frame) / (next->frame - from.frame));
  Pose pose;
  for (auto part : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
    pose.*part = std::lerp(from.pose.*part, next->pose.*part, t);
  }
  return pose;
}

const Symbol& Pack::operator[](std::string_view symbol) const {
  const auto found = std::ranges::find(symbols, symbol, &Symbol::name);
  if (found == symbols.end()) throw ArtFault("art/" + name + " has no clip '" + std::string(symbol) + "'");
  return *found;
}

std::string encode(const Pack& pack) {
  Writer writer;
  writer(pack.symbols);
  return std::move(writer.bytes);
}

const Pack& Library::pack(const std::string& name) {
  if (const auto known = packs_.find(name); known != packs_.end()) return known->second;

  const std::filesystem::path file = folder_ / fileOf(name);
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  Pack pack{.name = name};
  Reader(bytes.view(), file.string())(pack.symbols);
  return packs_[name] = std::move(pack);
}

}  // namespace fivedoors
