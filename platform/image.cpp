/*
 * Turns pictures, words, lines and glows into 32-bit surfaces, each paired with the box it covers
 * in units. A WebP file is decoded from mapped memory straight into mapped pixels, other files go
 * through SDL_image, and a banded picture is joined by a recursive call for each band. Words and
 * lines are drawn at a fixed density, while that of a picture follows from its pixel width and its
 * box. glowOf works on a finished image, blurring its alpha and colouring the result. Each surface
 * carries its own deleter, because mapped pixels must be released differently from SDL's own.
 */
#include "platform/image.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webp/decode.h>

#include <array>
#include <span>
#include <vector>

namespace fivedoors {
namespace {

constexpr double kDensity = 2;  // Pixels to a unit, of what is made here.

Surface owned(SDL_Surface* surface) {
  if (surface == nullptr) throw ArtFault(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Decoded pixels live only until their texture is made. In memory of their own, apart from the heap, they go
// back to the system the moment they are freed. In the heap they would mostly take room left free there, as
// the games are played, and leave it in use until the heap is next trimmed.
void freeMapped(SDL_Surface* surface) {
  // Both values must be read before the surface is freed. SDL does not free pixels that it was
  // handed, so they are unmapped here.
  void* pixels = surface->pixels;
  const auto bytes = static_cast<std::size_t>(surface->pitch) * surface->h;
  SDL_FreeSurface(surface);
  munmap(pixels, bytes);
}

Surface mapped(int width, int height, Uint32 format) {
  // Four bytes a pixel and no padding between rows, so that pitch times height in freeMapped gives
  // this same size again.
  const auto bytes = static_cast<std::size_t>(width) * height * 4;
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) throw ArtFault("out of memory");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, format);
  if (surface == nullptr) {
    munmap(pixels, bytes);
    throw ArtFault(SDL_GetError());
  }
  return {surface, freeMapped};
}

// A file's bytes, read where the system keeps them: they are not copied, and go as soon as they are decoded.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    opened_ = true;
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_size > 0) {
      const auto size = static_cast<std::size_t>(status.st_size);
      if (void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); bytes != MAP_FAILED) {
        bytes_ = {static_cast<const std::uint8_t*>(bytes), size};
      }
    }
    // The mapping stays valid after its descriptor is closed.
    close(file);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (!bytes_.empty()) munmap(const_cast<std::uint8_t*>(bytes_.data()), bytes_.size());
  }

  bool opened() const { return opened_; }
  /// Empty if the file is, or if it cannot be read.
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  // Tells a file that could not be opened from one that is empty or could not be mapped, as bytes_
  // is empty in all these cases.
  bool opened_ = false;
  std::span<const std::uint8_t> bytes_;
};

Surface blank(int width, int height) {
  return owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32& pixel(const Surface& surface, int x, int y) {
  // The pitch counts bytes and the index counts pixels: with a pitch of 40, x 3 and y 2 give 2 *
  // 40 / 4 + 3 = 23. Nothing checks the range, so callers must stay inside the surface.
  return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

Uint32 argb(Colour colour, double alpha) {
  // Callers may pass an alpha outside 0 to 1. The colour's own top eight bits must be clear, or
  // they would mix with the alpha: 0x102030 at 0.5 becomes 0x7F102030.
  return static_cast<Uint32>(std::clamp(alpha, 0.0, 1.0) * 255) << 24 | colour;
}

SDL_Color sdlColour(Colour c) { return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255}; }

Surface lettering(const Text& text, const std::filesystem::path& fonts) {
  // Indexed by the number of the style's font, so the order must match that enum.
  constexpr std::array kFiles{"sans", "bold", "serif"};
  constexpr int kOutline = 3;
  const TextStyle& style = *text.style;
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFont((fonts / kFiles[static_cast<int>(style.font)]).c_str(),
                   static_cast<int>(style.size * kDensity)),
      TTF_CloseFont);
  if (!font) throw ArtFault(SDL_GetError());

  Surface letters = owned(TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), sdlColour(style.colour)));
  if (!style.outline) return letters;
  // Set only after the plain letters are rendered. The second rendering is then larger by the
  // outline on each side, and the plain letters are laid over it, shifted by that much.
  TTF_SetFontOutline(font.get(), kOutline);
  Surface outlined = owned(TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), sdlColour(*style.outline)));
  SDL_Rect inside{kOutline, kOutline, 0, 0};
  SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
  return outlined;
}

// A box blur along one axis of a grid: `step` apart are the neighbours.
std::vector<float> blurred(const std::vector<float>& grid, int step, int radius) {
  const auto at = [&](int i) { return i >= 0 && i < std::ssize(grid) ? grid[i] : 0.0F; };
  std::vector<float> result(grid.size());
  for (int i = 0; i < std::ssize(grid); ++i) {
    const auto share = static_cast<float>(2 * radius + 1);
    if (i >= step) {
      // A running sum: the cell that enters the window is added and the one that leaves is taken
      // away, so the radius does not affect the cost. With step 1 and radius 1, the grid 0 3 0 0
      // becomes 1 1 1 0. Cells outside the grid count as 0.
      result[i] = result[i - step] + (at(i + radius * step) - at(i - (radius + 1) * step)) / share;
    } else {
      for (int k = 0; k <= radius; ++k) result[i] += at(i + k * step) / share;
    }
  }
  return result;
}

}  // namespace

Image imageOf(const Picture& picture, const std::filesystem::path& art) {
  if (!picture.bands.empty()) {
    // The bands, put back together.
    std::vector<Image> bands;
    for (const Picture& band : picture.bands) bands.push_back(imageOf(band, art));
    // The first band sets density and format for all, and is taken to span the full width. 800
    // pixels over 400 units give 2, so a band 100 units down starts at pixel 200.
    const double density = bands.front().surface->w / picture.box.width;
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * density)); };
    Surface whole = owned(SDL_CreateRGBSurfaceWithFormat(
        0, pixels(picture.box.width), pixels(picture.box.height), 32, bands.front().surface->format->format));
    for (const Image& band : bands) {
      SDL_Rect at{0, pixels(band.box.y - picture.box.y), band.surface->w, band.surface->h};
      // Copies colour and alpha as they are. Blending onto the transparent surface would darken
      // half-transparent pixels.
      SDL_SetSurfaceBlendMode(band.surface.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(band.surface.get(), nullptr, whole.get(), &at);
    }
    return {std::move(whole), picture.box};
  }
  const std::filesystem::path file = art / picture.file;
  const auto fault = [&](const std::string& why) {
    return ArtFault("cannot read the picture " + file.string() + ": " + why);
  };
  if (file.extension() != ".webp") {
    Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded) throw fault(SDL_GetError());
    // Both formats keep alpha in the top eight bits, where glowOf looks for it.
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888) {
      decoded = owned(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return {std::move(decoded), picture.box};
  }

  // Decoded straight into the form that the renderer takes, with no copy in between.
  const MappedFile data(file);
  if (!data.opened()) throw fault("it cannot be opened");
  const std::span<const std::uint8_t> bytes = data.bytes();
  int width = 0;
  int height = 0;
  // Gives the size needed to map the pixels. Empty data, from an empty or unmappable file, is
  // turned away here too.
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) throw fault("it is not a picture");
  Surface decoded = mapped(width, height, SDL_PIXELFORMAT_ABGR8888);
  auto* pixels = static_cast<std::uint8_t*>(decoded->pixels);
  const auto size = static_cast<std::size_t>(decoded->pitch) * height;
  if (WebPDecodeRGBAInto(bytes.data(), bytes.size(), pixels, size, decoded->pitch) == nullptr) {
    throw fault("it is damaged");
  }
  return {std::move(decoded), picture.box};
}

Image imageOf(const Text& text, const std::filesystem::path& fonts) {
  Surface letters = lettering(text, fonts);
  const double width = letters->w / kDensity;
  const double height = letters->h / kDensity;
  // The alignment's number counts half widths to the left: for a width of 60, 1 gives x = -30 and
  // 2 gives -60. Vertically the words are centred on the origin.
  return {std::move(letters), {-width * static_cast<int>(text.style->align) / 2, -height / 2, width, height}};
}

Rect boxOf(const Line& line) {
  const Point along = line.to - line.from;
  // A full width of room on each side, though the stroke reaches only half of it, leaves space for
  // the soft edge. From (0, 0) to (10, 0) with width 2, the box is 14 by 4 at (-2, -2).
  return {std::min(line.from.x, line.to.x) - line.width, std::min(line.from.y, line.to.y) - line.width,
          std::abs(along.x) + 2 * line.width, std::abs(along.y) + 2 * line.width};
}

Image imageOf(const Line& line) {
  const Point along = line.to - line.from;
  const Rect box = boxOf(line);
  Surface stroke = blank(static_cast<int>(box.width * kDensity), static_cast<int>(box.height * kDensity));
  for (int y = 0; y < stroke->h; ++y) {
    for (int x = 0; x < stroke->w; ++x) {
      const Point p = Point{box.x + (x + 0.5) / kDensity, box.y + (y + 0.5) / kDensity} - line.from;
      // How far along the line the nearest point lies, as a share of its length. The lower bound
      // avoids a division by zero when both ends coincide, which draws a dot; the clamp below
      // rounds the ends.
      const double t = (p.x * along.x + p.y * along.y) / std::max(1e-9, along.length() * along.length());
      const double distance = (p - along * std::clamp(t, 0.0, 1.0)).length();
      // The edge fades over one pixel. For width 2, a distance of 0.75 gives alpha 1, a distance
      // of 1 gives 0.5 and 1.25 gives 0.
      pixel(stroke, x, y) = argb(line.colour, (line.width / 2 - distance) * kDensity + 0.5);
    }
  }
  return {std::move(stroke), box};
}

Image glowOf(const Image& image, const Glow& glow) {
  const Surface& source = image.surface;
  const double density = source->w / image.box.width;
  const int radius = std::max(1, static_cast<int>(glow.blur * density / 2));
  // Each axis is blurred twice, and each pass reaches one radius further. A smaller margin would
  // cut the glow off and let it run over a row's end into the next row, since blurred sees one
  // long grid.
  const int margin = 2 * radius;
  Surface halo = blank(source->w + 2 * margin, source->h + 2 * margin);

  std::vector<float> shape(static_cast<std::size_t>(halo->w) * halo->h);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      shape[(y + margin) * halo->w + x + margin] = static_cast<float>(pixel(source, x, y) >> 24) / 255;
    }
  }
  std::vector<float> soft = shape;
  for (const int step : {1, halo->w, 1, halo->w}) soft = blurred(soft, step, radius);
  for (int i = 0; i < std::ssize(soft); ++i) {
    // An inner glow is strongest just inside the edge: a solid pixel blurred to 0.5 gives 0.5, one
    // deep inside gives 0, and outside the shape it is 0 too.
    const double light = glow.inner ? (1 - soft[i]) * shape[i] : soft[i];
    pixel(halo, i % halo->w, i / halo->w) = argb(glow.colour, light * glow.strength);
  }
  const Rect box{image.box.x - margin / density, image.box.y - margin / density, halo->w / density,
                 halo->h / density};
  return {std::move(halo), box};
}

}  // namespace fivedoors
