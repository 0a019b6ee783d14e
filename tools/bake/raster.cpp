/*
 * Turns a drawing's SVG into a trimmed WebP picture and keeps the result in a cache folder. On a
 * miss, rasterize finds the extent, renders it, cuts the canvas to its ink, measures it and
 * encodes it whole or in bands. Boxes are in units and the density converts them to pixels, so
 * boxes are snapped outwards to whole steps before they become a canvas.
 */
#include "tools/bake/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <array>
#include <sstream>

namespace fivedoors::bake {
namespace {

// Part of every cache key: raise it when the same drawing should bake differently.
constexpr int kRecipe = 4;

// Ink outside this area is lost for a drawing without a box. At density 0.25 it makes 600 by 360
// pixels.
constexpr Rect kWidestReach{-800, -480, 2400, 1440};
constexpr double kMostPixels = 2400 * 1440;
constexpr unsigned kSolidAlpha = 102;  // 40%
// A picture with more pixels is cut into bands, which are decoded side by side: a full-screen view would
// otherwise keep one thread busy while the others sat idle.
constexpr int kMostBandPixels = 400'000;

unsigned alphaOf(std::uint32_t argb) { return argb >> 24; }

Rect snappedOutwards(const Rect& r, double step) {
  const double left = std::floor(r.x / step) * step;
  const double top = std::floor(r.y / step) * step;
  return {left, top, std::ceil(r.right() / step) * step - left, std::ceil(r.bottom() / step) * step - top};
}

Rect padded(const Rect& r, double margin) {
  return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

/// Premultiplied ARGB pixels over a box of units.
struct Canvas {
  Rect box;
  double density;
  // The size must stay declared after box and density and before pixels, as each initialiser reads
  // the members above it.
  int width = static_cast<int>(box.width * density);
  int height = static_cast<int>(box.height * density);
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);

  // The unit must lie inside the box, right and bottom edges excluded, because the index is not
  // checked.
  std::uint32_t at(Point unit) const {
    return pixels[static_cast<int>((unit.y - box.y) * density) * width +
                  static_cast<int>((unit.x - box.x) * density)];
  }

  // Right and bottom lie one past the last hit. Without a hit the width comes out negative, and
  // callers ask empty() about it.
  Rect boxOf(unsigned leastAlpha) const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (alphaOf(pixels[y * width + x]) < leastAlpha) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = y + 1;
      }
    }
    return {box.x + left / density, box.y + top / density, (right - left) / density,
            (bottom - top) / density};
  }

  Canvas cutTo(const Rect& part) const {
    Canvas cut{part, density};
    for (int y = 0; y < cut.height; ++y) {
      for (int x = 0; x < cut.width; ++x) {
        // Reads at the middle of the target pixel, so that a small rounding error cannot slip into
        // its neighbour.
        cut.pixels[y * cut.width + x] = at({part.x + (x + 0.5) / density, part.y + (y + 0.5) / density});
      }
    }
    return cut;
  }
};

Canvas render(const Drawing& drawing, const Rect& box, double density) {
  std::ostringstream svg;
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << box.x << ' ' << box.y << ' ' << box.width
      << ' ' << box.height << "\">" << drawing.svg << "</svg>";
  const std::string_view text = svg.view();

  Canvas canvas{box, density};
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
    // Cairo draws straight into the canvas's own pixels, so these must stay in place until the
    // surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.pixels.data()), CAIRO_FORMAT_ARGB32, canvas.width,
        canvas.height, canvas.width * 4);
    cairo_t* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    rsvg_handle_render_document(handle, pen, &viewport, &error);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  if (error != nullptr) {
    const std::string reason = error->message;
    g_error_free(error);
    throw SourceError(drawing.place, reason);
  }
  return canvas;
}

Rect inkOf(const Canvas& canvas, const Drawing& drawing) {
  const Rect ink = canvas.boxOf(1);
  if (ink.empty()) throw SourceError(drawing.place, "the picture comes out empty");
  return ink;
}

// Filters reach further than geometry tells, so a coarse rendering finds the extent.
Rect extentOf(const Drawing& drawing) {
  if (drawing.box) return *drawing.box;
  const Rect ink = inkOf(render(drawing, kWidestReach, 0.25), drawing);
  // The margin of 8 units is two pixels of the coarse rendering. A picture that covers the stage
  // is limited to it.
  return ink.contains(kStageRect) ? kStageRect : padded(ink, 8);
}

// Numbers the units row by row and notes where clear and solid change over, starting from clear.
// In a box 4 units wide, solid units 1 and 2 give the edges 1 and 3. A run that reaches the end of
// the box has no closing edge.
std::vector<int> edgesOf(const Canvas& canvas) {
  std::vector<int> edges;
  const int width = static_cast<int>(canvas.box.width);
  for (int unit = 0; unit < width * static_cast<int>(canvas.box.height); ++unit) {
    const Point middle{canvas.box.x + unit % width + 0.5, canvas.box.y + unit / width + 0.5};
    if ((alphaOf(canvas.at(middle)) >= kSolidAlpha) != (edges.size() % 2 == 1)) edges.push_back(unit);
  }
  return edges;
}

/// Blue, green and red, each times the weight that follows them.
using Weighted = std::array<float, 4>;

// Brings every weight up to 1 with the colour of the surroundings, which a grid of half the size knows.
void fillIn(std::vector<Weighted>& grid, int width, int height) {
  if (grid.size() == 1) return;
  const int halfWidth = (width + 1) / 2;
  const int halfHeight = (height + 1) / 2;
  // The coarse cell over cell i. At width 5, cell 13 is row 2, column 3, and maps to row 1, column
  // 1, which is index 4.
  const auto above = [&](int i) { return i / width / 2 * halfWidth + i % width / 2; };
  std::vector<Weighted> coarse(static_cast<std::size_t>(halfWidth) * halfHeight);
  for (int i = 0; i < width * height; ++i) {
    for (int k = 0; k < 4; ++k) coarse[above(i)][k] += grid[i][k];
  }
  for (Weighted& cell : coarse) {
    // Sums above 1 are scaled back to a mean, while weak ones stay weak for the next level to top
    // up: a weight of 2 is halved, 0.25 stays.
    const float weight = std::max(1.0F, cell[3]);
    for (float& part : cell) part /= weight;
  }
  fillIn(coarse, halfWidth, halfHeight);
  for (int i = 0; i < width * height; ++i) {
    // A cell of weight 1 keeps its colour, and one of weight 0 takes the coarse colour whole.
    const float lacking = 1 - grid[i][3];
    for (int k = 0; k < 4; ++k) grid[i][k] += lacking * coarse[above(i)][k];
  }
}

// Clear and faint pixels take the colour of their surroundings. Their own would show as a dark fringe when
// the picture is scaled, and would cost bytes.
std::vector<std::uint32_t> straightAlpha(const Canvas& canvas) {
  constexpr float kFaint = 48;
  std::vector<Weighted> grid;
  for (const std::uint32_t pixel : canvas.pixels) {
    const auto alpha = static_cast<float>(alphaOf(pixel));
    // From alpha 48 up this undoes the premultiplying, and the weight is 1. Alpha 12 gets the
    // weight 12/48 = 0.25 and leaves 0.75 to the surroundings.
    const float scale = 1 / std::max(alpha, kFaint);
    const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 255) * 255 * scale; };
    grid.push_back({channel(0), channel(8), channel(16), alpha * scale});
  }
  fillIn(grid, canvas.width, canvas.height);

  std::vector<std::uint32_t> straight;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const auto channel = [&](int k) {
      return std::min<std::uint32_t>(255, std::lround(grid[i][k] / grid[i][3])) << 8 * k;
    };
    // The alpha comes from the canvas, so filling in changes the colours alone.
    straight.push_back(alphaOf(canvas.pixels[i]) << 24 | channel(2) | channel(1) | channel(0));
  }
  return straight;
}

std::string toWebP(const Canvas& canvas) {
  constexpr std::size_t kLargestLossless = 48 * 48;
  std::vector<std::uint32_t> pixels = straightAlpha(canvas);
  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  WebPConfigInit(&config);
  WebPPictureInit(&picture);
  WebPMemoryWriterInit(&writer);
  config.lossless = pixels.size() <= kLargestLossless;
  // For lossless pictures, those of up to 2304 pixels, quality means effort rather than fidelity.
  config.quality = config.lossless ? 40 : 77;
  config.alpha_quality = 76;  // 64 levels.
  config.method = 4;
  // Keeps the colours under clear pixels. The encoder would otherwise replace them and undo the
  // work of straightAlpha.
  config.exact = 1;
  config.use_sharp_yuv = 1;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = canvas.width;
  picture.height = canvas.height;
  // The picture borrows the vector's memory, so the vector must outlive the encoding.
  picture.argb = pixels.data();
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;

  const bool encoded = WebPEncode(&config, &picture) != 0;
  std::string bytes(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("cannot encode a picture");
  return bytes;
}

// The place is left out, so a drawing that moves within its file keeps its key. Of the 40 hex
// digits, 16 are used.
std::string keyOf(const Order& order) {
  std::ostringstream text;
  const Rect box = order.drawing.box.value_or(Rect{});
  text << kRecipe << ' ' << order.density << ' ' << box.x << ' ' << box.y << ' ' << box.width << ' '
       << box.height << order.drawing.svg;
  gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.str().c_str(), -1);
  std::string key(sum, 16);
  g_free(sum);
  return key;
}

// Bands of whole steps, as even as those allow.
std::vector<Picture> cutIntoBands(const Canvas& canvas, double step, bool opaque, const std::string& key,
                                  const std::filesystem::path& cache) {
  const double steps = canvas.box.height / step;
  const auto count = static_cast<int>(std::ceil(static_cast<double>(canvas.pixels.size()) / kMostBandPixels));
  std::vector<Picture> bands;
  for (int band = 0; band < count; ++band) {
    // A band starts at the same value at which the one above ends, so no row is lost or doubled.
    // 1600 by 960 units at density 2 are 6,144,000 pixels, which makes 16 bands of 60 units.
    const double top = std::round(steps * band / count) * step;
    const double bottom = std::round(steps * (band + 1) / count) * step;
    const Canvas cut = canvas.cutTo({canvas.box.x, canvas.box.y + top, canvas.box.width, bottom - top});
    const Picture& made = bands.emplace_back(Picture{.file = key + '-' + std::to_string(band + 1) + ".webp",
                                                     .box = cut.box,
                                                     .opaque = opaque,
                                                     .width = cut.width,
                                                     .height = cut.height});
    writeFile(cache / made.file, toWebP(cut));
  }
  return bands;
}

}  // namespace

Picture rasterize(const Order& order, const std::filesystem::path& cache) {
  // Bounds and mask are kept beside the pixels, as a pack of one picture.
  const std::string key = keyOf(order);
  if (exists(cache / Library::fileOf(key))) return Library(cache).pack(key).symbols.at(0).picture;

  const Rect extent = extentOf(order.drawing);
  // Falls by 1 while it is above 2 and the extent is too large. 1600 by 960 units at 3 need 13.8
  // million pixels and drop to 2, where the loop stops although 6.1 million still exceed the
  // limit.
  double density = order.density;
  while (density > 2 && extent.width * extent.height * density * density > kMostPixels) --density;
  // At density 0.5 a pixel is 2 units wide, so boxes snap to 2 units. From density 1 up they snap
  // to whole units.
  const double step = std::max(1.0, 1 / density);
  const Canvas whole = render(order.drawing, snappedOutwards(extent, step), density);
  // A clear margin keeps the edge smooth when the picture is turned.
  const Canvas canvas =
      whole.cutTo(snappedOutwards(padded(inkOf(whole, order.drawing), 1), step).intersection(whole.box));

  // A picture without any pixel of 40% alpha counts its whole box as solid.
  const Rect solid = canvas.boxOf(kSolidAlpha);
  Picture picture{
      .file = key + ".webp",
      .box = canvas.box,
      .solid = solid.empty() ? canvas.box : solid,
      .opaque = std::ranges::all_of(canvas.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) >= 250; }),
      .edges = edgesOf(canvas),
      .width = canvas.width,
      .height = canvas.height};
  if (canvas.pixels.size() > kMostBandPixels) {
    picture.bands = cutIntoBands(canvas, step, picture.opaque, key, cache);
    picture.file.clear();
  } else {
    writeFile(cache / picture.file, toWebP(canvas));
  }
  // Written last, because this file marks the key as known and must not exist before the pixels
  // do.
  writeFile(cache / Library::fileOf(key), encode({.symbols = {{.picture = picture}}}));
  return picture;
}

}  // namespace fivedoors::bake
