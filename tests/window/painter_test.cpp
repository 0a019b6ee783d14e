// The real renderer, which holds draws back until it must, unlike the software one.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/painter.h"
#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlue = 0x0000FF;

class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 480);
    // The scenes go to a texture of fixed size, so the pixels read back do not depend on the
    // hidden window.
    SDL_SetRenderTarget(renderer_, target_);

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    // Red fills x 0 to 19 and blue 20 to 39. As the box of `bar_` starts at -20, the border
    // between them falls on the origin, which a matrix moves to its `tx`.
    const SDL_Rect left{0, 0, 20, 20};
    SDL_FillRect(surface.get(), nullptr, kBlue);
    SDL_FillRect(surface.get(), &left, kRed);
    IMG_SavePNG(surface.get(), (art_ / bar_.file).c_str());
  }

  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  /// The pixels of a part, row by row, from a fresh painter's picture of the scene.
  std::vector<Colour> pixels(const Scene& scene, const SDL_Rect& part) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    Painter(renderer_, Decoder(art_.path())).draw(scene, {}, {0, 0, 800, 480});
    std::vector<Colour> pixels(part.w * part.h);
    SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_RGB888, pixels.data(), 4 * part.w);
    // The format leaves the top byte unused, so it is cleared before pixels are compared with kRed
    // or kBlue. The pitch of 4 bytes above relies on a Colour of 32 bits.
    for (Colour& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }
  std::vector<Colour> row(const Scene& scene, int y, int from, int to) {
    return pixels(scene, {from, y, to - from, 1});
  }

  ScratchFolder art_;
  const Picture bar_{.file = "bar.png", .box = {-20, -10, 40, 20}, .opaque = true};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

TEST_F(RendererTest, APictureDrawnTwiceIsSmoothWhereItIsScaledAndSharpWhereItIsNot) {
  // At four times its size the bar covers x 120 to 280, with its colour border at 200. The row
  // from 190 to 210 therefore crosses the border, and smoothing shows there as a pixel that is
  // neither pure red nor pure blue.
  const Drawn scaled{.what = &bar_, .matrix = {.a = 4, .d = 4, .tx = 200, .ty = 200}};
  const Drawn sharp{.what = &bar_, .matrix = {.tx = 600, .ty = 100}};
  const std::vector<Colour> alone = row({scaled}, 200, 190, 210);
  EXPECT_THAT(alone, testing::Contains(testing::AllOf(testing::Ne(kRed), testing::Ne(kBlue))));
  // Both draws use one picture but need different filters. If the choice for the second reached
  // back to the first while that was still queued, this row would change.
  EXPECT_EQ(row({scaled, sharp}, 200, 190, 210), alone);
  EXPECT_THAT(row({scaled, sharp}, 100, 599, 601), testing::ElementsAre(kRed, kBlue));
}

TEST_F(RendererTest, APictureInBandsLooksAsItDoesWhole) {
  // Two bands of one colour each, red over blue.
  for (const auto& [file, colour] : {std::pair("top.png", kRed), std::pair("bottom.png", kBlue)}) {
    const Surface band(SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
    SDL_FillRect(band.get(), nullptr, colour);
    IMG_SavePNG(band.get(), (art_ / file).c_str());
  }
  const Picture banded{.box = {-20, -10, 40, 20},
                       .opaque = true,
                       .width = 40,
                       .height = 20,
                       .bands = {{.file = "top.png", .box = {-20, -10, 40, 10}, .opaque = true},
                                 {.file = "bottom.png", .box = {-20, 0, 40, 10}, .opaque = true}}};
  // The box begins at x = 400 - 20 = 380, so pixel 379 keeps the black of the clear. Row 239 is
  // the last of the top band and row 240 the first of the bottom one.
  EXPECT_THAT(row({{.what = &banded, .matrix = {.tx = 400, .ty = 240}}}, 239, 379, 382),
              testing::ElementsAre(0, kRed, kRed));
  EXPECT_THAT(row({{.what = &banded, .matrix = {.tx = 400, .ty = 240}}}, 240, 379, 382),
              testing::ElementsAre(0, kBlue, kBlue));

  // Enlarged, moved by parts of a pixel, or faded, no line shows between the bands.
  for (const Drawn& drawn :
       {Drawn{.what = &banded, .matrix = {.a = 4.3, .d = 4.3, .tx = 400.4, .ty = 240.7}},
        Drawn{.what = &banded, .matrix = {.a = 2, .d = 2, .tx = 400, .ty = 240}, .alpha = 0.5}}) {
    const std::vector<Colour> column = pixels({drawn}, {400, 240 - 15, 1, 30});
    const int brightest = drawn.alpha == 1 ? 255 : 128;
    const auto red = [&](std::size_t y) { return static_cast<int>(column[y] >> 16); };
    const auto blue = [&](std::size_t y) { return static_cast<int>(column[y] & 255); };
    EXPECT_EQ(std::pair(red(0), blue(column.size() - 1)), std::pair(brightest, brightest));
    for (std::size_t y = 0; y < column.size(); ++y) {
      // Along the seam red may turn into blue, but their sum must hold. A gap lets black through
      // and lowers it; at alpha 0.5 an overlap raises it, to about 128 blue + 64 red = 192.
      EXPECT_NEAR(red(y) + blue(y), brightest, 3) << y;
      if (y > 0) {
        EXPECT_GE(blue(y), blue(y - 1)) << y;
      }
    }
  }
}

}  // namespace
}  // namespace fivedoors
