/*
 * Checks that pictures ordered from the decoder come out whole, once each and under the right
 * name, and that unreadable ones are reported by name. The fixture writes small pictures of one
 * colour into a scratch folder and keeps their descriptions, so a test can tell by the colour of a
 * pixel which file an image came from. A picture is ordered, then fetched by name with take or in
 * whatever order next gives.
 */
#include "platform/decoder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <webp/encode.h>

#include <deque>
#include <fstream>
#include <map>
#include <set>

#include "tests/support/scratch_folder.h"

namespace fivedoors {
namespace {

class DecoderTest : public testing::Test {
 protected:
  /// A picture of one colour, a unit to a pixel.
  const Picture& picture(int width, int height, Uint32 colour) {
    const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface};
    SDL_FillRect(surface.get(), nullptr, colour);
    // Numbered by the pictures made so far, 0.png, 1.png and so on, so no two share a file.
    const std::string file = std::to_string(pictures.size()) + ".png";
    IMG_SavePNG(surface.get(), (art / file).c_str());
    return pictures.emplace_back(Picture{.file = file, .box = {0, 0, double(width), double(height)}});
  }

  /// The same in the form of the baked art.
  const Picture& webp(int width, int height, Uint32 colour) {
    // The top byte is set to full alpha, so that the colour comes back unchanged.
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, colour | 0xFF000000);
    std::uint8_t* bytes = nullptr;
    // The stride is in bytes, four to a pixel. The encoder allocates the result, which WebPFree
    // has to release.
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                    width, height, 4 * width, &bytes);
    const std::string file = std::to_string(pictures.size()) + ".webp";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the decoder can open it.
    std::ofstream(art / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
    WebPFree(bytes);
    return pictures.emplace_back(Picture{.file = file, .box = {0, 0, double(width), double(height)}});
  }

  // Reads the first pixel as 32 bits, which the image must therefore have, and leaves out the
  // alpha: the result is 0xRRGGBB whatever the order of the channels in the surface.
  static Uint32 colourOf(const Image& image) {
    SDL_Surface& surface = *image.surface;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(*static_cast<const Uint32*>(surface.pixels), surface.format, &r, &g, &b);
    return r << 16 | g << 8 | b;
  }

  ScratchFolder art;
  // A deque, because adding to its end leaves earlier elements where they are: the tests keep
  // references to them while more are made.
  std::deque<Picture> pictures;
  // Declared last, so it is made after the folder it reads from and is gone before that is
  // removed.
  Decoder decoder{art.path()};
};

TEST_F(DecoderTest, EveryOrderedPictureComesOutOnceWhetherTakenOrNext) {
  std::map<std::string, Uint32> colours;
  for (int i = 0; i < 12; ++i) {
    // Twelve colours that differ in red, from 0x000040 to 0xB00040.
    const Uint32 colour = 0x100000 * i + 0x40;
    colours[picture(100 + 40 * i, 80, colour).file] = colour;
  }
  for (const Picture& each : pictures) decoder.order(each);
  decoder.order(pictures[3]);  // Ordered twice, decoded once.

  // Takes the first and the last ordered, so that take does not depend on the place in the order.
  EXPECT_EQ(colourOf(decoder.take(pictures[0])), colours[pictures[0].file]);
  EXPECT_EQ(colourOf(decoder.take(pictures[11])), colours[pictures[11].file]);
  std::set<std::string> done;
  while (std::optional<Decoder::Done> next = decoder.next()) {
    EXPECT_EQ(colourOf(next->image), colours[next->picture->file]);
    // The insertion fails for a file that has already come out, which would show the double order
    // of picture 3.
    EXPECT_TRUE(done.insert(next->picture->file).second) << next->picture->file;
  }
  // Ten of the twelve, as two were taken above.
  EXPECT_EQ(done.size(), pictures.size() - 2);
  // What is no longer ordered is decoded at once.
  EXPECT_EQ(colourOf(decoder.take(pictures[5])), colours[pictures[5].file]);
}

TEST_F(DecoderTest, APictureThatCannotBeReadIsNamedWhenItComesOut) {
  const Picture missing{.file = "gone.webp", .box = {0, 0, 800, 480}};
  decoder.order(picture(200, 200, 0xFF0000));
  decoder.order(missing);
  // Runs until nothing is left or a fault is thrown. Either picture may come out first.
  const auto both = [&] {
    while (decoder.next()) {
    }
  };
  EXPECT_THAT(both, testing::ThrowsMessage<ArtFault>(testing::HasSubstr("gone.webp")));
  // Going on after the fault must come to an end without throwing it again.
  int left = 0;
  while (decoder.next()) ++left;
  EXPECT_LE(left, 1);  // The other one, if the fault came out first.
}

TEST_F(DecoderTest, AWebPictureIsDecodedAndOneThatIsDamagedIsNamed) {
  const Picture& whole = webp(300, 200, 0x3060A0);
  const Image image = decoder.take(whole);
  EXPECT_EQ(image.surface->w, 300);
  EXPECT_EQ(image.surface->h, 200);
  EXPECT_EQ(colourOf(image), 0x3060A0U);

  std::ifstream in(art / whole.file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Each damage with the reason it must give. Half of a real file still begins like a picture, so
  // it fails later, in the reading, and with another message than the empty file or the text.
  const struct {
    std::string file;
    std::string bytes;
    std::string why;
  } damaged[] = {{"empty.webp", "", "not a picture"},
                 {"text.webp", "{\"not\": \"a picture\"}", "not a picture"},
                 {"cut.webp", bytes.substr(0, bytes.size() / 2), "cannot read the picture"},
                 {"gone.webp", {}, "cannot be opened"}};
  for (const auto& [file, content, why] : damaged) {
    // This one is never written, so that opening it fails.
    if (file != "gone.webp") std::ofstream(art / file, std::ios::binary) << content;
    const Picture& picture = pictures.emplace_back(Picture{.file = file, .box = {0, 0, 300, 200}});
    EXPECT_THAT([&] { decoder.take(picture); }, testing::ThrowsMessage<ArtFault>(testing::AllOf(
                                                    testing::HasSubstr(file), testing::HasSubstr(why))));
  }
}

}  // namespace
}  // namespace fivedoors
