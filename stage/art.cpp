/*
 * Writes and reads art packs as a signature and a row of compact fields, and answers lookups on
 * the loaded art. The `fields` overloads name the members of a record once for both Writer and
 * Reader, so their order is the file format. Library::pack reads a pack on first use and keeps it.
 */
#include "stage/art.h"

#include <bit>
#include <fstream>
#include <numeric>
#include <sstream>
#include <type_traits>

namespace fivedoors {
namespace {

// A pack file is its fields in a row. Most are small whole numbers, so each takes only the bytes that it
// needs.
constexpr std::string_view kSignature = "fivedoors pack 3";

// Matches a record with or without const, so one overload serves both Writer and Reader.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

void fields(auto& io, Is<Rect> auto& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Is<Pose> auto& p) { io(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha); }
void fields(auto& io, Is<Picture> auto& p) {
  io(p.file, p.box, p.solid, p.opaque, p.edges, p.width, p.height, p.bands);
}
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

// The low bytes of a round double are zero, and in front they cost nothing.
std::uint64_t reversed(std::uint64_t bits) {
  // 1.0 is 3FF0000000000000 in hex and turns into F03F, which put writes in three bytes instead of
  // nine.
  std::uint64_t result = 0;
  for (int byte = 0; byte < 8; ++byte, bits >>= 8) result = result << 8 | (bits & 255);
  return result;
}

class Writer {
 public:
  std::string bytes{kSignature};

  void operator()(const auto&... values) { (put(values), ...); }

 private:
  // Seven bits to a byte, whose eighth tells that more follow.
  void put(std::uint64_t bits) {
    // 300 becomes the bytes 172 (44 + 128) and 2.
    for (; bits >= 128; bits /= 128) bytes += static_cast<char>(bits % 128 + 128);
    bytes += static_cast<char>(bits);
  }
  void put(double value) { put(reversed(std::bit_cast<std::uint64_t>(value))); }
  // A picture's edges rise, so the steps between them are smaller than they are.
  void put(const std::vector<int>& rising) {
    // Edges 3, 7, 12 are stored as 3, 4, 5. The element type must differ from int, or put(steps)
    // would call this overload again without end.
    std::vector<unsigned> steps(rising.size());
    std::adjacent_difference(rising.begin(), rising.end(), steps.begin());
    put(steps);
  }

  template <class T>
  void put(const T& value) {
    if constexpr (std::is_scalar_v<T>) {
      // A negative number wraps to a huge one and takes ten bytes; the cast in Reader::get brings
      // it back.
      put(static_cast<std::uint64_t>(value));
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

  std::uint64_t bits() {
    std::uint64_t bits = 0;
    for (int shift = 0;; shift += 7) {
      // The tenth byte has shift 63; one more would shift past the width of the type.
      require(!bytes_.empty() && shift < 64);
      const std::uint64_t byte = static_cast<unsigned char>(bytes_.front());
      bytes_.remove_prefix(1);
      bits |= byte % 128 << shift;
      if (byte < 128) return bits;
    }
  }
  void get(double& value) { value = std::bit_cast<double>(reversed(bits())); }
  void get(std::vector<int>& rising) {
    std::vector<unsigned> steps;
    get(steps);
    // Steps 3, 4, 5 add up to 3, 7, 12 again. The sums are appended, so `rising` must come in
    // empty.
    std::partial_sum(steps.begin(), steps.end(), std::back_inserter(rising));
  }

  template <class T>
  void get(T& value) {
    if constexpr (std::is_scalar_v<T>) {
      value = static_cast<T>(bits());
    } else if constexpr (requires { value.size(); }) {
      std::uint32_t size = 0;
      get(size);
      // An element takes at least one byte, so a larger count is damage, caught before resize asks
      // for the memory.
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
  // Pixels are numbered row by row, and each edge switches between outside and inside. In a box 10
  // wide, 3 across and 2 down is unit 23; with edges 21 and 25 one edge lies at or before it, and
  // an odd count means covered.
  const int unit =
      static_cast<int>(point.y - box.y) * static_cast<int>(box.width) + static_cast<int>(point.x - box.x);
  return (std::ranges::upper_bound(edges, unit) - edges.begin()) % 2 == 1;
}

Pose Placement::poseAt(int frame) const {
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  // The keys must rise by frame, with at least one present. Before the first key its pose holds,
  // and from the last key on that one's.
  if (next == keys.begin()) return next->pose;
  const Keyframe& from = *std::prev(next);
  if (next == keys.end()) return from.pose;

  // Halfway from key 10 to key 20, frame 15 gives 0.5, which the later key's ease then bends.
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
  // A file that cannot be opened leaves `bytes` empty, and Reader's signature test then throws
  // ArtFault.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  Pack pack{.name = name};
  Reader(bytes.view(), file.string())(pack.symbols);
  // Stored only after a full read, so a failed pack is read anew at the next call.
  return packs_[name] = std::move(pack);
}

}  // namespace fivedoors
