// The clue book, whose one page sets the scene, and the link button beside it.
#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// The page arrows show only where there are pages to turn to.
void butFun(Clip& book, const List& clues) {
  book["w1"].setVisible(clues.size() > 1);
  book["w2"].setVisible(clues.size() > 2);
}

}  // namespace

void castClueBook(vorn4& game) {
  game.clip.cast("clue-book", [&game, &my = game.my](Clip& book) {
    constexpr int kClosed = 1;
    constexpr int kOpen = 2;
    book.onFrame(kClosed, [&] {
      my.clue_opened = false;
      book["cc"].on(Event::click, "open", [&] {
        if (!my.HitClip) book.gotoAndStop(kOpen);
      });
    });
    book.onFrame(kOpen, [&] {
      my.clue_opened = true;
      book["ftn"].on(Event::click, "close", [&] { book.gotoAndStop(kClosed); });
      butFun(book, game.clueArr);
    });
  });

  game.clip.cast("link-button", [&game](Clip& button) {
    button.on(Event::press, "link", [&game] { game.launcher.morebtn_fun(); });
  });
}

}  // namespace fivedoors::game4
