#include "platform/painter.h"

#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <ranges>
#include <sstream>
#include <utility>

#include "platform/art_folder.h"

namespace fivedoors {
namespace {

std::string keyOf(const Drawn& drawn) {
  // A picture in bands is known by its first.
  if (const Picture* picture = pictureOf(drawn)) return picture->pieces().front().file;
  std::ostringstream key;
  if (const auto* text = std::get_if<Text>(&drawn.what)) key << text->style << ' ' << text->words;
  if (const auto* l = std::get_if<Line>(&drawn.what)) {
    key << l->from.x << ' ' << l->from.y << ' ' << l->to.x << ' ' << l->to.y << ' ' << l->width << ' '
        << l->colour;
  }
  return key.str();
}

std::string keyOf(const Glow& glow) {
  std::ostringstream key;
  key << " glow " << glow.colour << ' ' << glow.blur << ' ' << glow.strength << ' ' << glow.inner;
  return key.str();
}

Rect padded(const Rect& r, double margin) {
  return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

// The allocator keeps the memory of freed pictures that lies between those still held, and what it keeps
// grows the longer the games are played. Given back before the next pictures are decoded, it is never held
// beside them.
void giveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::vector<Point> cornersOf(const Rect& r) {
  return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

std::vector<Point> outlineOf(const Circle& circle, const Matrix& map) {
  std::vector<Point> outline;
  for (double angle = 0; angle < 360; angle += 5) {
    outline.push_back(
        map(circle.centre + Point{std::cos(radians(angle)), std::sin(radians(angle))} * circle.radius));
  }
  return outline;
}

// The part of a convex outline that lies in the box, cut along one side of the box after another.
std::vector<Point> cutTo(const Rect& box, std::vector<Point> outline) {
  const std::vector<Point> corners = cornersOf(box);
  for (std::size_t side = 0; side < corners.size(); ++side) {
    const Point along = corners[(side + 1) % corners.size()] - corners[side];
    const auto depth = [&](Point p) {
      return along.x * (p.y - corners[side].y) - along.y * (p.x - corners[side].x);
    };
    std::vector<Point> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point p = outline[i];
      const Point q = outline[(i + 1) % outline.size()];
      if (depth(p) >= 0) kept.push_back(p);
      if ((depth(p) >= 0) != (depth(q) >= 0))
        kept.push_back(p + (q - p) * (depth(p) / (depth(p) - depth(q))));
    }
    outline = std::move(kept);
  }
  return outline;
}

std::pair<int, int> sizeOf(SDL_Texture* texture) {
  std::pair<int, int> size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.first, &size.second);
  return size;
}

Uint32 formatOf(SDL_Texture* texture) {
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  return format;
}

Uint8 opacityOf(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

}  // namespace

const Picture* pictureOf(const Drawn& drawn) {
  const auto* picture = std::get_if<const Picture*>(&drawn.what);
  return picture != nullptr ? *picture : nullptr;
}

SDL_Rect pixelsOf(const Rect& r) {
  const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
  return {round(r.x), round(r.y), round(r.right()) - round(r.x), round(r.bottom()) - round(r.y)};
}

Rect reachOf(const Drawn& drawn) {
  Rect box;
  if (const Picture* picture = pictureOf(drawn)) box = picture->box;
  if (const auto* line = std::get_if<Line>(&drawn.what)) box = boxOf(*line);
  if (const auto* text = std::get_if<Text>(&drawn.what)) {
    const double size = text->style->size;
    const double widest = 1.2 * size * static_cast<double>(text->words.size());
    box = padded({-widest * static_cast<int>(text->style->align) / 2, 0, widest, 0}, size + 2);
  }
  if (drawn.glow) box = padded(box, drawn.glow->blur + 2);
  constexpr double kRounding = 3;  // More than a pixel of the smallest window.
  return padded(drawn.matrix(box).intersection(drawn.window), kRounding);
}

Painter::Painter(SDL_Renderer* renderer, Decoder decoder)
    : renderer_(renderer), decoder_(std::move(decoder)), fonts_(artFolder() / "fonts") {
  TTF_Init();
}

Painter::~Painter() { TTF_Quit(); }

void Painter::draw(const Scene& scene, const Matrix& view, const SDL_Rect& part) {
  prepare(scene);
  for (const Drawn& drawn : scene) {
    const SDL_Rect reach = pixelsOf(view(reachOf(drawn)));
    SDL_Rect window = pixelsOf(view(drawn.window));
    if (!SDL_HasIntersection(&reach, &part) || !SDL_IntersectRect(&window, &part, &window)) continue;
    SDL_RenderSetClipRect(renderer_, &window);
    paint(drawn, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::prepare(const Scene& scene) {
  ++scenes_;
  std::vector<const Picture*> missing;
  std::size_t coming = 0;
  for (const Drawn& drawn : scene) {
    const Picture* picture = pictureOf(drawn);
    if (picture == nullptr) continue;
    for (const Picture& piece : picture->pieces()) {
      if (const auto known = sprites_.find(piece.file); known != sprites_.end()) {
        known->second.lastScene = scenes_;
      } else if (std::ranges::none_of(missing, [&](const Picture* p) { return p->file == piece.file; })) {
        // A picture that stands many times in the scene is one texture.
        missing.push_back(&piece);
        coming += sizeof(Uint32) * piece.width * piece.height;
      }
    }
  }
  // Old pictures go before the new ones are decoded, so that both are never in memory together. A renderer
  // may let go of a destroyed texture only when it next draws, so what it holds back is drawn first.
  makeRoom(coming, missing);
  if (!missing.empty()) {
    SDL_RenderFlush(renderer_);
    if (std::exchange(dropped_, false)) giveBackFreeMemory();
  }
  for (const Picture* picture : missing) decoder_.order(*picture);
  // Each becomes a texture as soon as it is decoded, while the others are still being decoded.
  while (std::optional<Decoder::Done> done = decoder_.next()) {
    sprite(done->picture->file, [&] { return std::move(done->image); });
  }
  for (const Picture* picture : missing) sprite(picture->file, [&] { return decoder_.take(*picture); });
  dropped_ = dropped_ || !spares_.empty();
  spares_.clear();
}

void Painter::paint(const Drawn& drawn, const Matrix& view) {
  const Matrix m = view * drawn.matrix;
  const auto put = [&](const Sprite& sprite, double alpha, bool opaque) {
    if (drawn.iris) {
      fill(sprite, cutTo(sprite.box, outlineOf(*drawn.iris, drawn.matrix.inverse())), m, alpha);
    } else if (const bool skewed = std::abs(m.a * m.c + m.b * m.d) > 1e-6; skewed) {
      fill(sprite, cornersOf(sprite.box), m, alpha);
    } else {
      copy(sprite, m, alpha, opaque);
    }
  };
  const std::string key = keyOf(drawn);
  const auto putGlow = [&](const Glow& glow) {
    put(sprite(key + keyOf(glow), [&] { return glowOf(imageOf(drawn), glow); }), drawn.alpha * glow.alpha,
        false);
  };
  const Picture* picture = pictureOf(drawn);

  if (drawn.glow && !drawn.glow->inner) putGlow(*drawn.glow);
  if (picture == nullptr) {
    put(sprite(key, [&] { return imageOf(drawn); }), drawn.alpha, false);
  } else {
    for (const Picture& piece : picture->pieces()) {
      put(sprite(piece.file, [&] { return decoder_.take(piece); }), drawn.alpha, picture->opaque);
    }
  }
  if (drawn.glow && drawn.glow->inner) putGlow(*drawn.glow);
}

Image Painter::imageOf(const Drawn& drawn) {
  if (const Picture* picture = pictureOf(drawn)) return decoder_.take(*picture);
  if (const auto* text = std::get_if<Text>(&drawn.what)) return fivedoors::imageOf(*text, fonts_);
  return fivedoors::imageOf(std::get<Line>(drawn.what));
}

// The cache.

const Painter::Sprite& Painter::sprite(const std::string& key, const std::function<Image()>& make) {
  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    const Image image = make();
    const SDL_Surface& pixels = *image.surface;
    const std::size_t bytes = sizeof(Uint32) * pixels.w * pixels.h;
    Texture texture(nullptr, SDL_DestroyTexture);
    const auto spare = std::ranges::find_if(spares_, [&](const Texture& t) {
      return sizeOf(t.get()) == std::pair(pixels.w, pixels.h) && formatOf(t.get()) == pixels.format->format;
    });
    if (spare != spares_.end()) {
      texture = std::move(*spare);
      spares_.erase(spare);
      SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    } else {
      makeRoom(bytes);
      texture.reset(SDL_CreateTextureFromSurface(renderer_, image.surface.get()));
    }
    if (!texture) throw std::runtime_error("cannot make a texture of " + key + ": " + SDL_GetError());
    found = sprites_.emplace(key, Sprite{std::move(texture), image.box, bytes}).first;
    bytes_ += bytes;
  }
  found->second.lastScene = scenes_;
  return found->second;
}

// A texture that is let go of is kept if a coming picture has its size, and filled again with that picture:
// the renderer takes longer to make a texture than to fill one. It counts as that picture's room.
void Painter::makeRoom(std::size_t bytes, std::span<const Picture* const> coming) {
  std::vector<std::pair<int, int>> wanted;
  for (const Picture* picture : coming) wanted.emplace_back(picture->width, picture->height);
  const auto keepIfWanted = [&](Texture texture) {
    if (const auto size = std::ranges::find(wanted, sizeOf(texture.get())); size != wanted.end()) {
      wanted.erase(size);
      spares_.push_back(std::move(texture));
    } else {
      dropped_ = true;
    }
  };
  for (Texture& spare : std::exchange(spares_, {})) keepIfWanted(std::move(spare));

  while (bytes_ + bytes > kBudget && !sprites_.empty()) {
    const auto oldest =
        std::ranges::min_element(sprites_, {}, [](const auto& e) { return e.second.lastScene; });
    if (oldest->second.lastScene == scenes_) return;
    bytes_ -= oldest->second.bytes;
    keepIfWanted(std::move(oldest->second.texture));
    sprites_.erase(oldest);
  }
}

void Painter::forgetAll() {
  dropped_ = true;
  sprites_.clear();
  spares_.clear();
  bytes_ = 0;
}

void Painter::forgetPictures() {
  for (auto& [key, sprite] : sprites_) spares_.push_back(std::move(sprite.texture));
  sprites_.clear();
  bytes_ = 0;
}

// Drawing a sprite.

// The renderer holds draws back, but a texture's scale mode changes at once. So a sprite that is drawn twice
// in one scene, sharp and smooth, must be drawn the first time before its mode changes.
void Painter::setScaleMode(const Sprite& sprite, SDL_ScaleMode mode) {
  SDL_Texture* texture = sprite.texture.get();
  SDL_ScaleMode current{};
  if (SDL_GetTextureScaleMode(texture, &current) != 0 || current != mode) {
    if (sprite.drawnIn == scenes_) SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
  }
  sprite.drawnIn = scenes_;
}

void Painter::copy(const Sprite& sprite, const Matrix& toPixels, double alpha, bool opaque) {
  const auto& [a, b, c, d, tx, ty] = toPixels;
  const Point middle = toPixels(sprite.box.centre());
  const double width = sprite.box.width * std::hypot(a, b);
  const double height = sprite.box.height * std::hypot(c, d);
  const SDL_Rect target = pixelsOf({middle.x - width / 2, middle.y - height / 2, width, height});
  const bool mirrored = a * d - b * c < 0;
  const bool covers = opaque && alpha == 1 && b == 0;

  SDL_Texture* texture = sprite.texture.get();
  SDL_Point size{};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  const bool pixelForPixel = b == 0 && size.x == target.w && size.y == target.h;
  setScaleMode(sprite, pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, opacityOf(alpha));
  SDL_RenderCopyEx(renderer_, texture, nullptr, &target, degrees(std::atan2(b, a)), nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Draws the part of the sprite that lies within a convex outline, which is given in the sprite's coordinates.
void Painter::fill(const Sprite& sprite, const std::vector<Point>& outline, const Matrix& toPixels,
                   double alpha) {
  const auto share = [](double part, double whole) {
    return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
  };
  const auto vertex = [&](Point local) {
    const Point p = toPixels(local);
    const Rect& box = sprite.box;
    return SDL_Vertex{.position = {static_cast<float>(p.x), static_cast<float>(p.y)},
                      .color = {255, 255, 255, opacityOf(alpha)},
                      .tex_coord = {share(local.x - box.x, box.width), share(local.y - box.y, box.height)}};
  };
  std::vector<SDL_Vertex> triangles;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    triangles.insert(triangles.end(), {vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])});
  }
  if (triangles.empty()) return;

  SDL_Texture* texture = sprite.texture.get();
  setScaleMode(sprite, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

}  // namespace fivedoors
