/*
 * Checks what the screen and its painter really draw, by reading pixels back from a surface in
 * memory. The fixture makes pictures as files and places them in scenes; show draws a scene and
 * tells whether anything was presented. Some tests use a Painter directly, to look at its cache,
 * and then have to flush the renderer themselves before reading. Several tests use a missing or
 * deleted file as a probe: it throws as soon as something tries to decode it.
 */
#include "platform/screen.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <deque>

#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kBlue = 0x0000FF;

/// A screen of the stage's size on the software renderer.
class ScreenTest : public testing::Test {
 protected:
  static Surface surfaceOf(const Rect& box) {
    const SDL_Rect size = pixelsOf(box);
    // 32 bits to a pixel, the size of a Colour, which lets the tests read the output as an array
    // of colours.
    return {SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
  }

  /// Its left half in one colour, its right half in the other.
  const Picture* picture(const Rect& box, Colour left, Colour right) {
    const Surface surface = surfaceOf(box);
    const SDL_Rect half{0, 0, surface->w / 2, surface->h};
    // The right colour fills everything first, then the left one covers its half.
    SDL_FillRect(surface.get(), nullptr, right);
    SDL_FillRect(surface.get(), &half, left);
    const std::string file = std::to_string(pictures.size()) + ".png";
    IMG_SavePNG(surface.get(), (art / file).c_str());
    return &pictures.emplace_back(
        Picture{.file = file, .box = box, .opaque = true, .width = surface->w, .height = surface->h});
  }

  std::vector<Colour> pixels() const {
    const auto* first = static_cast<const Colour*>(output->pixels);
    return {first, first + output->w * output->h};
  }

  // Rows are taken to follow each other without gaps. The mask drops the top byte, which holds no
  // colour.
  Colour at(int x, int y) const {
    return static_cast<const Colour*>(output->pixels)[y * output->w + x] & 0xFFFFFF;
  }

  static Matrix posed(const Pose& pose) { return pose.matrix({}); }

  ScratchFolder art;
  // A deque keeps its elements in place as it grows, and scenes hold pointers to them.
  std::deque<Picture> pictures;
  // 80 by 20 around its own origin, so a pose names its middle. It is made from art and pictures,
  // which must be declared before it.
  const Picture* bar = picture({-40, -10, 80, 20}, kRed, kBlue);
  Surface output = surfaceOf(kStageRect);
  // Draws into output, so it is declared after it and before the screen that uses it.
  std::shared_ptr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(output.get()), SDL_DestroyRenderer};
  Screen screen{renderer.get(), Decoder(art.path())};
};

TEST_F(ScreenTest, DrawsAPictureMovedTurnedMirroredSkewedOrFaded) {
  screen.show({{.what = bar, .matrix = posed({.x = 100, .y = 100})},
               {.what = bar, .matrix = posed({.x = 300, .y = 100, .rotation = 90})},
               {.what = bar, .matrix = posed({.x = 500, .y = 100, .scaleX = -2})},
               {.what = bar, .matrix = {.b = 1, .tx = 100, .ty = 300}},
               {.what = bar, .matrix = posed({.x = 300, .y = 300}), .alpha = 0.5}});
  // The bar reaches 40 to either side of 100, so it covers x from 60 to 139 and changes colour in
  // the middle.
  EXPECT_EQ(std::tuple(at(59, 100), at(60, 100), at(139, 100), at(140, 100)),
            std::tuple(kBlack, kRed, kBlue, kBlack));
  // A quarter turn clockwise puts the left, red end on top.
  EXPECT_EQ(std::pair(at(300, 70), at(300, 130)), std::pair(kRed, kBlue));
  // Twice as wide, from 220 to 380 before the mirror's centre at 500 is counted in, that is from
  // 420 to 580, with blue now on the left.
  EXPECT_EQ(std::pair(at(430, 100), at(570, 100)), std::pair(kBlue, kRed));
  // With b at 1 each point sinks by its own x: 30 to the left of the middle lies 30 higher, at
  // (70, 270), and nothing is left at (70, 300).
  EXPECT_EQ(std::tuple(at(70, 270), at(130, 330), at(70, 300)), std::tuple(kRed, kBlue, kBlack));
  // Half of the blue over black, give or take the rounding.
  EXPECT_NEAR(at(320, 300), 0x80, 2);
}

TEST_F(ScreenTest, AWindowAndAnIrisCutThePictureOff) {
  screen.show({{.what = picture(kStageRect, kRed, kBlue),
                .window = {0, 0, 800, 300},
                .iris = Circle{{400, 80}, 250}}});
  // At the height of its centre the iris reaches from x 150 to 650, so 160 is inside and 140
  // outside.
  EXPECT_EQ(std::pair(at(160, 80), at(640, 80)), std::pair(kRed, kBlue));
  // The second point lies 190 across and 190 down from the centre, about 269 away and so beyond
  // the radius of 250, though inside the window.
  EXPECT_EQ(std::pair(at(140, 80), at(590, 270)), std::pair(kBlack, kBlack));
  // All three are within the iris. Row 299 is the last that the window lets through.
  EXPECT_EQ(std::tuple(at(420, 1), at(420, 299), at(420, 300)), std::tuple(kBlue, kBlue, kBlack));
}

TEST_F(ScreenTest, AGlowLiesAroundThePictureAndAnInnerOneWithin) {
  screen.show(
      {{.what = bar, .matrix = posed({.x = 100, .y = 100}), .glow = Glow{.colour = kGreen}},
       {.what = bar, .matrix = posed({.x = 300, .y = 100}), .glow = Glow{.colour = kGreen, .inner = true}}});
  // The bar begins at row 90. The outer glow is strong in the row above it and has faded out ten
  // rows up; the inner one starts in row 90 itself and leaves the middle red.
  EXPECT_GT(at(80, 89) & kGreen, kGreen / 2);
  EXPECT_EQ(std::pair(at(80, 90), at(80, 80)), std::pair(kRed, kBlack));
  EXPECT_GT(at(280, 90) & kGreen, kGreen / 2);
  EXPECT_EQ(std::pair(at(280, 89), at(280, 100)), std::pair(kBlack, kRed));
}

TEST_F(ScreenTest, PresentsNothingWhileNothingChanges) {
  const Scene scene{{.what = bar}};
  EXPECT_TRUE(screen.show(scene));
  EXPECT_FALSE(screen.show(scene));
  // Asks for the same scene to be presented once more, though nothing in it has changed.
  screen.exposed();
  EXPECT_TRUE(screen.show(scene));
  EXPECT_TRUE(screen.show({}));
  EXPECT_EQ(at(5, 5), kBlack);
}

TEST_F(ScreenTest, EveryPixelThatChangesLiesInThePartThatIsRepainted) {
  const TextStyle style{.size = 30, .outline = kRed, .align = Align::right};
  const Drawn ground{.what = picture(kStageRect, kGreen, kGreen)};
  const Drawn turned{.what = bar, .matrix = posed({.x = 100, .y = 100, .rotation = 30})};
  const Drawn glowing{.what = bar, .matrix = posed({.x = 120, .y = 110}), .glow = Glow{.blur = 20}};
  const Drawn words{.what = Text{"WWÅgM", &style}, .matrix = posed({.x = 400, .y = 200})};
  const Drawn line{.what = Line{{200, 300}, {300, 250}, 8, kBlue}};
  // Each step changes the one before in another way: something is added, reordered, replaced,
  // removed or slipped in beneath.
  const std::vector<Scene> scenes{
      {ground, turned},  {ground, turned, glowing}, {ground, glowing, turned},     {ground, glowing, words},
      {ground, glowing}, {ground, line, glowing},   {ground, words, line, glowing}};
  screen.show(scenes[0]);
  for (std::size_t i = 1; i < scenes.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Colour> before = pixels();
    screen.show(scenes[i]);
    const std::vector<Colour> after = pixels();
    const Rect change = changeBetween(scenes[i - 1], scenes[i]);
    // Makes sure that the step shows at all, as the check below would pass if nothing changed.
    EXPECT_NE(before, after);
    // Without this limit, calling the whole stage changed would pass too.
    EXPECT_LT(change.width * change.height, kStageRect.width * kStageRect.height / 3);
    for (int p = 0; p < std::ssize(after); ++p) {
      // The quotient is the row and the remainder the column. The pixel's centre is tested, hence
      // the added halves.
      const auto [y, x] = std::div(p, output->w);
      ASSERT_TRUE(before[p] == after[p] || change.contains(Point{x + 0.5, y + 0.5})) << x << ", " << y;
    }
  }
}

TEST_F(ScreenTest, WhatAPictureOfTheWholeStageHidesIsNeitherDecodedNorDrawn) {
  const Picture missing{.file = "gone.webp", .box = {100, 100, 50, 50}};
  const Drawn hidden{.what = &missing};
  const Picture* wall = picture({-10, -10, 820, 500}, kGreen, kGreen);
  const Drawn cover{.what = wall};
  const Drawn front{.what = bar, .matrix = posed({.x = 100, .y = 100})};
  EXPECT_TRUE(screen.show({hidden, cover, front}));
  EXPECT_EQ(std::pair(at(5, 5), at(90, 100)), std::pair(kGreen, kRed));
  // The bar added at the bottom lies wholly under the cover, so there is nothing to present.
  EXPECT_FALSE(screen.show({front, hidden, cover, front}));  // A change beneath shows nothing new.

  Picture clear = *wall;
  clear.opaque = false;
  const Picture* small = picture({0, 0, 800, 470}, kGreen, kGreen);
  // Each fails to hide the stage in one way: a little faded, not opaque, ten rows short, turned by
  // a degree, cut by a window, or seen through an iris. The iris counts even though its radius
  // reaches past every corner. So the missing picture beneath is asked for, and its fault proves
  // it.
  const std::vector<Drawn> seeThrough{{.what = wall, .alpha = 0.99},
                                      {.what = &clear},
                                      {.what = small},
                                      {.what = wall, .matrix = posed({.rotation = 1})},
                                      {.what = wall, .window = {0, 0, 800, 470}},
                                      {.what = wall, .iris = Circle{{400, 240}, 1000}}};
  for (const Drawn& over : seeThrough) {
    SCOPED_TRACE(&over - seeThrough.data());
    EXPECT_THROW(screen.show({hidden, over}), ArtFault);
  }
}

TEST_F(ScreenTest, ThePicturesUsedLongestAgoMakeRoomForNewOnes) {
  Painter painter(renderer.get(), Decoder(art.path()));
  const Picture* first = picture({0, 0, 1600, 960}, kRed, kRed);
  painter.draw({{.what = first}, {.what = bar}}, {});
  // The bar is used in every draw, so it must stay in the cache while the large pictures push each
  // other out.
  std::filesystem::remove(art / bar->file);  // So it can only come from the cache.
  for (int i = 0; i < 12; ++i) {
    painter.draw({{.what = picture(first->box, kGreen, kGreen)}, {.what = bar}}, {});
    EXPECT_LE(painter.bytes(), Painter::kBudget);
  }
  // Whether it is still cached or has to be decoded from its file again, the first picture must
  // come out red.
  painter.draw({{.what = first}}, {});
  SDL_RenderFlush(renderer.get());
  EXPECT_EQ(at(400, 240), kRed);
}

TEST_F(ScreenTest, ATextureThatIsFilledAgainShowsOnlyItsNewPicture) {
  Painter painter(renderer.get(), Decoder(art.path()));
  const Picture* red = picture({0, 0, 400, 240}, kRed, kRed);
  const Picture* green = picture({0, 0, 400, 240}, kGreen, kBlue);
  painter.draw({{.what = red}}, {});
  painter.forgetPictures();
  // The same size as the red one, but drawn in the lower right quarter: green from x 400, blue
  // from 600. The red of the first draw stays where it was.
  painter.draw({{.what = green, .matrix = {.tx = 400, .ty = 240}}}, {});
  SDL_RenderFlush(renderer.get());
  EXPECT_EQ(std::tuple(at(500, 300), at(700, 300), at(300, 200)), std::tuple(kGreen, kBlue, kRed));
}

TEST_F(ScreenTest, APictureThatStandsManyTimesInASceneTakesTheRoomOfOne) {
  Painter painter(renderer.get(), Decoder(art.path()));
  const Picture* kept = picture(kStageRect, kRed, kRed);
  painter.draw({{.what = kept}}, {});
  std::filesystem::remove(art / kept->file);  // So it can only come from the cache.
  const Picture* tile = picture({0, 0, 100, 100}, kGreen, kGreen);
  // Parentheses, not braces: a scene of 200 copies of the tile. Counted one by one they would take
  // the room of 200 pictures and could push out the kept one, whose file is gone.
  painter.draw(Scene(200, {.what = tile}), {});
  EXPECT_NO_THROW(painter.draw({{.what = kept}}, {}));
}

TEST_F(ScreenTest, AMissingOrDamagedPictureIsNamed) {
  // Begins with the letters of the container format but breaks off there, so it can be opened and
  // still not be decoded.
  art.write("cut.webp", "RIFF and no more");
  for (const std::string file : {"gone.webp", "cut.webp"}) {
    const Picture missing{.file = file, .box = kStageRect};
    const Scene scene{{.what = &missing}, {.what = bar}};
    EXPECT_THAT([&] { screen.show(scene); }, testing::ThrowsMessage<ArtFault>(testing::HasSubstr(file)));
  }
}

}  // namespace
}  // namespace fivedoors
