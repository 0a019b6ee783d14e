#include "platform/painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <sstream>

namespace fivedoors {
namespace {

constexpr std::size_t kBudget = 64 << 20;
constexpr double kDensity = 2;  // Pixels to a unit, of what is made here.

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface owned(SDL_Surface* surface) {
  if (surface == nullptr) throw ArtFault(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Surface blank(int width, int height) {
  return owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32& pixel(const Surface& surface, int x, int y) {
  return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

Uint32 argb(Colour colour, double alpha) {
  return static_cast<Uint32>(std::clamp(alpha, 0.0, 1.0) * 255) << 24 | colour;
}

SDL_Color sdlColour(Colour c) { return {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255}; }

SDL_Rect pixelsOf(const Rect& r) {
  const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
  return {round(r.x), round(r.y), round(r.right()) - round(r.x), round(r.bottom()) - round(r.y)};
}

Surface lettering(const Text& text, const std::filesystem::path& fonts) {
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
  TTF_SetFontOutline(font.get(), kOutline);
  Surface outlined = owned(TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), sdlColour(*style.outline)));
  SDL_Rect inside{kOutline, kOutline, 0, 0};
  SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
  return outlined;
}

// A box blur along one axis of a grid: `step` apart are the neighbours.
std::vector<float> blurred(const std::vector<float>& grid, int step, int radius) {
  std::vector<float> result(grid.size());
  for (int i = 0; i < std::ssize(grid); ++i) {
    for (int k = -radius; k <= radius; ++k) {
      const int j = i + k * step;
      if (j >= 0 && j < std::ssize(grid)) result[i] += grid[j] / static_cast<float>(2 * radius + 1);
    }
  }
  return result;
}

std::string keyOf(const Drawn& drawn) {
  if (const auto* picture = std::get_if<const Picture*>(&drawn.what)) return (*picture)->file;
  std::ostringstream key;
  if (const auto* text = std::get_if<Text>(&drawn.what)) key << text->style << ' ' << text->words;
  if (const auto* l = std::get_if<Line>(&drawn.what)) {
    key << l->from.x << ' ' << l->from.y << ' ' << l->to.x << ' ' << l->to.y << ' ' << l->width << ' '
        << l->colour;
  }
  return key.str();
}

}  // namespace

struct Painter::Image {
  Surface surface;
  Rect box;
};

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path art)
    : renderer_(renderer), art_(std::move(art)) {
  TTF_Init();
}

Painter::~Painter() { TTF_Quit(); }

void Painter::draw(const Scene& scene, const Matrix& view) {
  ++drawings_;
  for (const Drawn& drawn : scene) {
    const SDL_Rect window = pixelsOf(view(drawn.window));
    if (!drawn.iris) {
      SDL_RenderSetClipRect(renderer_, &window);
      paint(drawn, view);
      continue;
    }
    // The renderer cuts only to rectangles, so a circle is drawn band by band.
    const auto [centre, radius] = *drawn.iris;
    for (double y = -radius; y < radius; y += 2) {
      const double half = std::sqrt(std::max(0.0, radius * radius - (y + 1) * (y + 1)));
      SDL_Rect band = pixelsOf(view(Rect{centre.x - half, centre.y + y, 2 * half, 2}));
      if (!SDL_IntersectRect(&band, &window, &band)) continue;
      SDL_RenderSetClipRect(renderer_, &band);
      paint(drawn, view);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  evict();
}

void Painter::paint(const Drawn& drawn, const Matrix& view) {
  const std::string key = keyOf(drawn);
  const Matrix toPixels = view * drawn.matrix;
  const auto paintGlow = [&] {
    const Glow& glow = *drawn.glow;
    std::ostringstream glowKey;
    glowKey << key << " glow " << glow.colour << ' ' << glow.blur << ' ' << glow.strength << ' '
            << glow.inner;
    copy(sprite(glowKey.str(), [&] { return glowOf(imageOf(drawn), glow); }), toPixels,
         drawn.alpha * glow.alpha);
  };
  if (drawn.glow && !drawn.glow->inner) paintGlow();
  copy(sprite(key, [&] { return imageOf(drawn); }), toPixels, drawn.alpha);
  if (drawn.glow && drawn.glow->inner) paintGlow();
}

Painter::Image Painter::imageOf(const Drawn& drawn) const {
  if (const auto* picture = std::get_if<const Picture*>(&drawn.what)) {
    return {owned(IMG_Load((art_ / (*picture)->file).c_str())), (*picture)->box};
  }
  if (const auto* text = std::get_if<Text>(&drawn.what)) {
    Surface letters = lettering(*text, FIVEDOORS_FONT_DIR);
    const double width = letters->w / kDensity;
    const double height = letters->h / kDensity;
    return {std::move(letters),
            {-width * static_cast<int>(text->style->align) / 2, -height / 2, width, height}};
  }

  const Line& line = std::get<Line>(drawn.what);
  const Point along = line.to - line.from;
  const Rect box{std::min(line.from.x, line.to.x) - line.width, std::min(line.from.y, line.to.y) - line.width,
                 std::abs(along.x) + 2 * line.width, std::abs(along.y) + 2 * line.width};
  Surface stroke = blank(static_cast<int>(box.width * kDensity), static_cast<int>(box.height * kDensity));
  for (int y = 0; y < stroke->h; ++y) {
    for (int x = 0; x < stroke->w; ++x) {
      const Point p = Point{box.x + (x + 0.5) / kDensity, box.y + (y + 0.5) / kDensity} - line.from;
      const double t = (p.x * along.x + p.y * along.y) / std::max(1e-9, along.length() * along.length());
      const double distance = (p - along * std::clamp(t, 0.0, 1.0)).length();
      pixel(stroke, x, y) = argb(line.colour, (line.width / 2 - distance) * kDensity + 0.5);
    }
  }
  return {std::move(stroke), box};
}

Painter::Image Painter::glowOf(const Image& image, const Glow& glow) {
  const Surface source = owned(SDL_ConvertSurfaceFormat(image.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const double density = source->w / image.box.width;
  const int radius = std::max(1, static_cast<int>(glow.blur * density / 2));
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
    const double light = glow.inner ? (1 - soft[i]) * shape[i] : soft[i];
    pixel(halo, i % halo->w, i / halo->w) = argb(glow.colour, light * glow.strength);
  }
  const Rect box{image.box.x - margin / density, image.box.y - margin / density, halo->w / density,
                 halo->h / density};
  return {std::move(halo), box};
}

const Painter::Sprite& Painter::sprite(const std::string& key, const std::function<Image()>& make) {
  if (!sprites_.contains(key)) {
    const Image image = make();
    const Sprite made{
        .texture = {SDL_CreateTextureFromSurface(renderer_, image.surface.get()), SDL_DestroyTexture},
        .box = image.box,
        .bytes = 4UL * image.surface->w * image.surface->h};
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    bytes_ += made.bytes;
    sprites_[key] = made;
  }
  Sprite& found = sprites_[key];
  found.lastDrawn = drawings_;
  return found;
}

void Painter::copy(const Sprite& sprite, const Matrix& m, double alpha) {
  SDL_Texture* texture = sprite.texture.get();
  const auto opacity = static_cast<Uint8>(std::lround(alpha * 255));
  const Rect& box = sprite.box;

  if (const bool skewed = std::abs(m.a * m.c + m.b * m.d) > 1e-6; skewed) {
    const auto corner = [&](float u, float v) {
      const Point p = m(Point{box.x + u * box.width, box.y + v * box.height});
      return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, {255, 255, 255, opacity}, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, corners.data(), 4, kTriangles.data(), 6);
    return;
  }

  const Point middle = m(box.centre());
  const double width = box.width * std::hypot(m.a, m.b);
  const double height = box.height * std::hypot(m.c, m.d);
  const SDL_Rect target = pixelsOf({middle.x - width / 2, middle.y - height / 2, width, height});
  const bool mirrored = m.a * m.d - m.b * m.c < 0;
  SDL_SetTextureAlphaMod(texture, opacity);
  SDL_RenderCopyEx(renderer_, texture, nullptr, &target, degrees(std::atan2(m.b, m.a)), nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::evict() {
  while (bytes_ > kBudget) {
    const auto oldest =
        std::ranges::min_element(sprites_, {}, [](const auto& e) { return e.second.lastDrawn; });
    if (oldest->second.lastDrawn == drawings_) return;
    bytes_ -= oldest->second.bytes;
    sprites_.erase(oldest);
  }
}

}  // namespace fivedoors
