/*
 * Checks the baker from source text to finished pack. A test writes clip and SVG sources into a
 * scratch folder and bakes them, then looks at the result through a real library and stage, or at
 * the files and messages left behind. Sources, cache and output share that folder, so baking twice
 * within one test shows what is reused.
 */
#include <gmock/gmock.h>

#include "platform/image.h"
#include "stage/stage.h"
#include "tests/support/scratch_folder.h"
#include "tools/bake/compiler.h"

namespace fivedoors::bake {
namespace {

using namespace testing;

class Bake : public Test {
 protected:
  void write(const std::string& file, const std::string& text) const {
    writeFile(folder.path() / "art" / file, file.ends_with(".svg") ? "<svg>\n" + text + "\n</svg>" : text);
  }
  void bake() const { bakePack(folder.path() / "art", "game", folder.path() / "cache", library.folder()); }
  Clip& show(std::string_view name) {
    // Baking must come first, since the pack is read from the files it writes.
    bake();
    return stage.top().attach(library.pack("game"), name);
  }

  ScratchFolder folder;
  Library library{folder.path() / "out"};
  Stage stage{library};
};

TEST_F(Bake, TimelinesComeOutAsWritten) {
  write("common/dials.clip", R"(
define row count y
  for i in 1..{count}
    d{i} = clip 2 at {100+i*50} {y}
      body
)");
  write("game/lock.clip", R"(
clip lock 11  // A comment.
  lid = area 300 200 100 20 pivot 300 200 @1-end
    @3
    @7 turn -80 alpha .2
  label end 9
  use row 3 250
    title = text "Two words" @2 size 20
)");
  Clip& lock = show("lock");
  // The row is used with a count of 3 and a y of 250, so d3 stands at 100 + 3 * 50 = 250.
  EXPECT_EQ(lock["d3"].position(), (Point{250, 250}));
  lock["d1"].gotoAndStop(2);
  EXPECT_EQ(lock["d1.title"].text(), "Two words");

  lock.gotoAndStop(3);
  EXPECT_EQ(lock["lid"].box(), (Rect{300, 200, 100, 20}));
  // Frame 5 is halfway between the keys at 3 and 7: half of -80 is -40, and alpha has gone from 1
  // to 0.6 on its way to 0.2. The span ends at the label on frame 9, so frame 10 has no lid.
  lock.gotoAndStop(5);
  EXPECT_EQ(lock["lid"].rotation(), -40);
  EXPECT_NEAR(lock["lid"].alpha(), 0.6, 1e-9);
  lock.gotoAndStop(10);
  EXPECT_EQ(lock.find("lid"), nullptr);
}

TEST_F(Bake, PicturesAreTrimmedAndTakeTapsWhereTheyAreSolid) {
  write("common/kit.svg", R"svg(<g id="pair"><for i="0..1"><use href="#dot" x="{i*gap}"/></for></g>)svg");
  write("game/room.svg", R"(<rect id="dot" x="100" y="50" width="10" height="10"/>
<g id="room"><rect x="-40" y="-40" width="900" height="600"/></g>
<g id="shaded"><rect width="30" height="10" opacity=".3"/><rect width="10" height="10"/></g>)");
  write("game/room.clip", "clip room\n  wall = #room\n  pair = #pair(gap=30)\n  shaded = #shaded");
  Clip& room = show("room");

  EXPECT_EQ(room["wall"].symbol().picture.box, kStageRect);
  EXPECT_TRUE(room["wall"].symbol().picture.opaque);
  // With a gap of 30 the dots start at x 100 and 130, each 10 wide, so the box runs from 100 to
  // 140. The tap at 120 falls between them and reaches the wall.
  EXPECT_EQ(room["pair"].box(), (Rect{100, 50, 40, 10}));
  // The part with opacity 0.3 counts neither for the box nor for taps, which is why x 20 belongs
  // to the wall.
  EXPECT_EQ(room["shaded"].box(), (Rect{0, 0, 10, 10}));
  for (const auto& [x, y, name] :
       {std::tuple{135, 55, "pair"}, {120, 55, "wall"}, {5, 5, "shaded"}, {20, 5, "wall"}}) {
    EXPECT_EQ(stage.hearers({1.0 * x, 1.0 * y}).front()->name(), name) << x;
  }
}

TEST_F(Bake, ALargeOpaquePictureIsKeptInBandsThatMakeItWhole) {
  write("game/sky.svg", R"svg(<linearGradient id="dusk" x2="0" y2="1"><stop offset="0" stop-color="#000"/>
<stop offset="1" stop-color="#fff"/></linearGradient>
<rect id="sky" x="-10" y="-10" width="820" height="500" fill="url(#dusk)"/>)svg");
  write("game/sky.clip", "clip sky\n  s = #sky");
  const Picture& sky = show("sky")["s"].symbol().picture;

  ASSERT_THAT(sky.bands, SizeIs(Gt(1)));
  EXPECT_EQ(sky.file, "");
  // Each band must start where the one before ended and span the full width. The sums after the
  // loop then prove that no row is missing or doubled.
  double top = sky.box.y;
  int rows = 0;
  for (const Picture& band : sky.bands) {
    EXPECT_EQ(band.box, (Rect{sky.box.x, top, sky.box.width, band.box.height}));
    EXPECT_TRUE(band.opaque);
    EXPECT_TRUE(exists(library.folder() / band.file)) << band.file;
    top = band.box.bottom();
    rows += band.height;
  }
  EXPECT_EQ(top, sky.box.bottom());
  EXPECT_EQ(rows, sky.height);

  // Dark at the top, light at the bottom, and smooth across the joins.
  const Image whole = imageOf(sky, library.folder());
  ASSERT_EQ(std::pair(whole.surface->w, whole.surface->h), std::pair(sky.width, sky.height));
  for (int y = 0; y < sky.height; y += 7) {
    const auto* row = static_cast<const std::uint8_t*>(whole.surface->pixels) + y * whole.surface->pitch;
    // Reads the first channel of the middle pixel, at four bytes a pixel. The gradient starts 10
    // units above the stage and ends 10 below, so its ends miss black and white by about 10/500 of
    // 255, or 5, within the tolerance of 6.
    EXPECT_NEAR(row[sky.width * 2], 255.0 * (y + 0.5) / sky.height, 6) << y;
  }
}

TEST_F(Bake, OnlyWhatChangedIsBakedAgain) {
  write("game/a.clip", "clip a\n  #one\n  #two");
  for (const std::string radius : {"5", "6"}) {
    write("game/a.svg", R"(<circle id="one" r="9"/><circle id="two" r=")" + radius + R"("/>)");
    bake();
  }
  // The cache keeps "one" and both versions of "two". The output holds just the two pictures in
  // use.
  EXPECT_THAT(filesOf(folder.path() / "cache", ".webp"), SizeIs(3));
  EXPECT_THAT(filesOf(library.folder(), ".webp"), SizeIs(2));
}

TEST_F(Bake, AMistakeIsToldWithFileLineAndReason) {
  struct Case {
    const char* line;
    const char* svg;
    const char* message;
  };
  const Case kCases[] = {
      {"#nothing", "", "a.clip:2: error: #nothing leads nowhere"},
      {"nothing", "", "a.clip:2: error: there is no clip 'nothing'"},
      {"a", "", "a.clip:1: error: this clip holds itself"},
      {"point @4", "", "a.clip:2: error: '4' is none of the 3 frames"},
      {"point sideways", "", "a.clip:2: error: 'sideways' means nothing here"},
      {"point at {x} 0", "", "a.clip:2: error: in {x}: 'x' has no value"},
      {"p = point\n  p = point @2", "", "a.clip:3: error: two things are named 'p'"},
      {"#p", "<rect id='p' width='9' height='9' fill='url(#gone)'/>", "a.svg:2: error: #gone leads nowhere"},
      {"#p", "<g id='p'/>", "a.svg:2: error: the picture comes out empty"},
      {"#p", "<g id='p'><use href='#p'/></g>", "a.svg:2: error: it refers to itself"},
      {"#p", "<g id='p' filter='url(#f)'/>\n<filter id='f'><feDropShadow/></filter>",
       "a.svg:3: error: librsvg drops"},
      {"#p", "<g id='p'>", "a.svg:3: error: "},
  };
  for (const Case& c : kCases) {
    write("game/a.clip", std::string("clip a 3\n  ") + c.line);
    write("game/a.svg", c.svg);
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace fivedoors::bake
