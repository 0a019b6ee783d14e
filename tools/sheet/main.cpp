// fivedoors-sheet: a contact sheet of clips and pictures, straight from their sources.
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/snapshot.h"
#include "stage/stage.h"
#include "tools/bake/compiler.h"

namespace {

using namespace fivedoors;

// A thing that fits in this box is enlarged to fill its cell; anything else is shown where it is on the
// stage.
constexpr Rect kPropReach{-400, -240, 800, 480};
// Keeps tiny props from being blown up to the full cell.
constexpr double kLargestZoom = 3;
constexpr double kCaptionHeight = 22;

// A symbol's index in the baked pack, with the wanted frames still as text, either numbers or
// labels. No frames means that framesOf chooses.
struct Request {
  int symbol;
  std::vector<std::string> frames;
};

// Reads one argument: CLIP@1,5-8 splits at the @ into the pattern CLIP and the spans 1 and 5-8,
// the latter rewritten as 5..8 for loopValues. A picture, marked by #, takes no frames, so an @ in
// it stays part of the name.
std::vector<Request> compile(bake::Compiler& compiler, const std::string& argument) {
  const bake::Place from{"command line", 1};
  const bool isPicture = argument.starts_with('#');
  const std::size_t at = isPicture ? std::string::npos : argument.find('@');
  const std::string pattern = argument.substr(0, at);

  std::vector<std::string> frames;
  for (std::string span : bake::split(at == std::string::npos ? "" : argument.substr(at + 1), ',')) {
    if (const std::size_t dash = span.find('-'); dash != std::string::npos) span.replace(dash, 1, "..");
    std::ranges::copy(bake::loopValues({span}, from), std::back_inserter(frames));
  }
  const auto request = [&](const std::string& name) {
    return Request{isPicture ? compiler.picture(name, 1, from) : compiler.clip(name, from), frames};
  };
  // Without a star, an error in the named thing goes up to main and ends the run. With one, a
  // thing that fails to compile is reported and left out, and the rest still appear.
  if (pattern.find('*') == std::string::npos) return {request(pattern)};

  std::vector<Request> requests;
  for (const std::string& id : isPicture ? compiler.pictureIds() : compiler.clipNames()) {
    const std::string name = isPicture ? '#' + id : id;
    try {
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) requests.push_back(request(name));
    } catch (const bake::SourceError& error) {
      std::cerr << "left out " << name << ": " << error.what() << '\n';
    }
  }
  return requests;
}

// The set sorts the frames and drops repeats. With none asked for, it takes the first, the last
// and every labelled frame: labels at 10 and 20 of 30 frames give 1, 10, 20 and 30.
std::set<int> framesOf(const Request& request, const Symbol& symbol) {
  std::set<int> frames;
  for (const std::string& frame : request.frames) {
    frames.insert((bake::isNumber(frame) ? Frame(std::stoi(frame)) : Frame(frame.c_str())).in(symbol));
  }
  if (!frames.empty()) return frames;
  for (const Label& label : symbol.labels) frames.insert(label.frame);
  frames.insert({1, symbol.frames});
  return frames;
}

struct Cell {
  std::string caption;
  Scene scene;
  Rect shown = kStageRect;
};

// Each cell gets a stage of its own, so nothing carries over from one frame or symbol to the next.
Cell cellOf(Library& library, const Pack& pack, const Symbol& symbol, int frame) {
  Stage stage(library);
  Clip& clip = stage.top().attach(pack, symbol.name);
  clip.gotoAndStop(frame);
  Cell cell{.caption = symbol.frames > 1 ? symbol.name + " @" + std::to_string(frame) : symbol.name};
  const Rect box = clip.box();
  // A box that starts left of and above the origin is drawn around it, and so counts as a prop if
  // it also fits the reach.
  if (kPropReach.contains(box) && box.x < 0 && box.y < 0) {
    clip.moveTo(kStageRect.centre());
    // The box is read again after the move. A prop of 60 by 40 is shown in at least 72 by 72, a
    // margin of 6 on its longer sides, cut to the stage.
    cell.shown = clip.box().atLeast(std::max(box.width, box.height) + 12).intersection(kStageRect);
  }
  cell.scene = stage.scene();
  return cell;
}

void writeSheet(const std::vector<Cell>& cells, int columns, const std::filesystem::path& pictures,
                const std::string& file) {
  // A single cell that shows the whole stage gives the entire sheet the wide layout.
  const bool props = std::ranges::none_of(cells, [](const Cell& cell) { return cell.shown == kStageRect; });
  const int count = static_cast<int>(cells.size());
  // 0 means no number was given. Seven stage cells then get 3 columns, each 600 wide and 360 high.
  if (columns == 0) columns = std::min(count, props ? 8 : count > 6 ? 3 : 2);
  const double width = props ? 200 : std::min(800, 1800 / columns);
  const double height = props ? width : width * 0.6;

  static const TextStyle kCaption{.size = 15};
  Scene sheet;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[i];
    // The whole-number division must come before the multiplication: with 3 columns, cell 4 lands
    // in column 1 of row 1.
    const Rect place{i % columns * width, i / columns * (height + kCaptionHeight), width - 2, height};
    const double zoom = std::min({width / cell.shown.width, height / cell.shown.height, kLargestZoom});
    // Brings the centre of the shown part onto the centre of the cell after scaling.
    const Point shift = place.centre() - cell.shown.centre() * zoom;
    const Matrix into{.a = zoom, .d = zoom, .tx = shift.x, .ty = shift.y};
    for (Drawn drawn : cell.scene) {
      drawn.matrix = into * drawn.matrix;
      // Cuts each drawing to its cell, so that it cannot spill over its neighbours.
      drawn.window = into(drawn.window).intersection(place);
      sheet.push_back(drawn);
    }
    sheet.push_back({.what = Text{cell.caption, &kCaption},
                     .matrix = {.tx = place.centre().x, .ty = place.bottom() + kCaptionHeight / 2},
                     .window = {place.x, place.bottom(), width, kCaptionHeight}});
  }
  // Rounds up, so 7 cells in 3 columns make 3 rows.
  const int rows = (count + columns - 1) / columns;
  writeSnapshot(sheet, pictures, file,
                {.area = {0, 0, columns * width, rows * (height + kCaptionHeight)}, .background = 0x50505A});
}

}  // namespace

int main(int argc, char** argv) try {
  std::string packName;
  std::vector<std::string> things;
  std::string file = "sheet.png";
  int columns = 0;
  CLI::App command("Draws clips and pictures of the art on one sheet.");
  command.add_option("pack", packName, "shell, or game1 to game5")->required();
  command.add_option("things", things, "CLIP, CLIP@1,5-8,LABEL or '#PICTURE'; * matches anything")
      ->required();
  command.add_option("-o,--output", file, "The PNG file to write");
  // The range keeps out 0, which stays free to mean that writeSheet chooses.
  command.add_option("-c,--columns", columns, "Cells in a row")->check(CLI::Range(1, 16));
  CLI11_PARSE(command, argc, argv);

  bake::Compiler compiler(FIVEDOORS_SOURCE_DIR "/art", packName);
  std::vector<Request> requests;
  for (const std::string& thing : things)
    std::ranges::copy(compile(compiler, thing), std::back_inserter(requests));
  if (requests.empty()) throw std::runtime_error("nothing matches");
  Library library(bake::cacheFolder(FIVEDOORS_BUILD_DIR "/art-cache"));
  // Baked only after every argument has been compiled, because the requests' symbol indices are
  // looked up in this pack. It goes to the library's own folder, where the stages read from.
  const Pack pack = compiler.bake(library.folder());

  std::vector<Cell> cells;
  for (const Request& request : requests) {
    const Symbol& symbol = pack.symbols[request.symbol];
    for (const int frame : framesOf(request, symbol)) cells.push_back(cellOf(library, pack, symbol, frame));
  }
  writeSheet(cells, columns, library.folder(), file);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
