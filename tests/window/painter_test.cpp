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
    SDL_SetRenderTarget(renderer_, target_);

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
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

  /// The pixels of one row, from a fresh painter's picture of the scene.
  std::vector<Colour> row(const Scene& scene, int y, int from, int to) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    Painter(renderer_, Decoder(art_.path())).draw(scene, {}, {0, 0, 800, 480});
    std::vector<Colour> pixels(to - from);
    const SDL_Rect part{from, y, to - from, 1};
    SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_RGB888, pixels.data(), 4 * (to - from));
    for (Colour& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }

  ScratchFolder art_;
  const Picture bar_{.file = "bar.png", .box = {-20, -10, 40, 20}, .opaque = true};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

TEST_F(RendererTest, APictureDrawnTwiceIsSmoothWhereItIsScaledAndSharpWhereItIsNot) {
  const Drawn scaled{.what = &bar_, .matrix = {.a = 4, .d = 4, .tx = 200, .ty = 200}};
  const Drawn sharp{.what = &bar_, .matrix = {.tx = 600, .ty = 100}};
  const std::vector<Colour> alone = row({scaled}, 200, 190, 210);
  EXPECT_THAT(alone, testing::Contains(testing::AllOf(testing::Ne(kRed), testing::Ne(kBlue))));
  EXPECT_EQ(row({scaled, sharp}, 200, 190, 210), alone);
  EXPECT_THAT(row({scaled, sharp}, 100, 599, 601), testing::ElementsAre(kRed, kBlue));
}

}  // namespace
}  // namespace fivedoors
