// The six pages of the examine panel.
#include "games/game4/views.h"

namespace fivedoors::game4 {
namespace {

// Taking what the page gives uses up the examined object and closes the panel.
void yields(vorn4& game, Clip& page, Frame frame, int examined, const ItemPickup::Item& found) {
  // The frame must be the one where the page's last step comes to rest: a3 for most pages, but a5
  // for the lipstick, which takes two taps.
  page.add<ItemPickup>({.frame = frame,
                        .items = {found},
                        .first = [&game, examined] { game.fixedConsume(examined); },
                        .then = [&game] { game.panel_close(); }});
}

// A folded paper, which stays in the bar until its lock is solved.
Clip::Role cluePage(Flag read) {
  // Returned as a role so that both papers can share it. The flag is captured by value, because
  // the role runs after this call has ended.
  return [read](Clip& page) {
    page.add<TapReveal>({.opened = read, .reveal = {.inputOff = 2, .inputOn = 15, .last = "a3"}});
  };
}

// An examined object's icon in the bar shows it as its page has left it: from the first step on, and after a
// resume.
void iconFollows(vorn4& game, std::string_view look, Flag changed) {
  // With a single stage, the look covers a resumed game, and iconChanges below covers the moment
  // of the change. Both have to lead to the same frame of the icon.
  game.clip.cast<StagedLook>(look, {.stages = {changed}});
}
Action iconChanges(vorn4& game, int object) {
  // The icon is looked up when the action runs, not when it is built at set-up.
  return [&game, object] { game.pannals.icon(object)["look"].gotoAndStop(2); };
}

}  // namespace

// Four pages trade the examined object for another: letter for white paper, parcel for cutter,
// lipstick for lip, handle for axe. The two papers between them give nothing.
void castExaminePages(vorn4& game) {
  iconFollows(game, "letter-icon-look", &MyVar4::letterclick);
  game.clip.cast("letter-page", [&game](Clip& page) {
    page.add<TapReveal>({.opened = &MyVar4::letterclick,
                         .reveal = {.inputOff = 2, .inputOn = 7, .last = "a3"},
                         .also = {.then = iconChanges(game, Object::letter)}});
    yields(game, page, "a3", Object::letter, {"white", Object::whitePaper, &MyVar4::white_taken});
  });

  game.clip.cast("white-paper-page", cluePage(&MyVar4::whiteclick));
  game.clip.cast("clue-paper-page", cluePage(&MyVar4::clueclick));

  iconFollows(game, "parcel-icon-look", &MyVar4::knife_hit);
  // The knife's step ends on frame 2, where the second spot waits for the nut. The nut's step then
  // plays to a3, where the cutter can be taken.
  game.clip.cast("parcel-page", [&game](Clip& page) {
    page.add<ItemSpot>({.object = Object::knife,
                        .used = &MyVar4::knife_hit,
                        .reveal = {.last = 2},
                        .also = {.then = [&game, &page] {
                          // The wrapping is a child clip with frames of its own, so it has to be
                          // started separately while the page rests on its frame 2.
                          page["wrapping"].gotoAndPlay(2);
                          // The action is built and run at once, since `then` holds one action and
                          // has the wrapping to start as well.
                          iconChanges(game, Object::boxedObject)();
                        }}});
    page.add<ItemSpot>({.frame = 2,
                        .object = Object::nut,
                        .used = &MyVar4::nut_hit,
                        .reveal = {.inputOff = 3, .inputOn = 10, .last = "a3"}});
    yields(game, page, "a3", Object::boxedObject, {"sis", Object::cutter, &MyVar4::sis_taken});
  });

  // The icon changes with lipclick, the first of the two taps. lipclick1 leaves it alone.
  iconFollows(game, "lipstick-icon-look", &MyVar4::lipclick);
  game.clip.cast("lipstick-page", [&game](Clip& page) {
    page.add<TapReveal>({.opened = &MyVar4::lipclick,
                         .reveal = {.inputOff = 2, .inputOn = 15, .last = "a3"},
                         .also = {.then = iconChanges(game, Object::lipstick)}});
    // Starts on a3, where the first tap ended. Input is off from a4 to frame 32, and the lip is
    // offered on a5.
    page.add<TapReveal>({.frame = "a3",
                         .opened = &MyVar4::lipclick1,
                         .reveal = {.inputOff = "a4", .inputOn = 32, .last = "a5"}});
    yields(game, page, "a5", Object::lipstick, {"lip", Object::lip, &MyVar4::lip_taken});
  });

  iconFollows(game, "handle-icon-look", &MyVar4::blade_hit);
  game.clip.cast("axe-handle-page", [&game](Clip& page) {
    page.add<ItemSpot>({.object = Object::blade,
                        .used = &MyVar4::blade_hit,
                        .reveal = {.inputOff = 2, .inputOn = 6, .last = "a3"},
                        .also = {.then = iconChanges(game, Object::axeHandle)}});
    // This axe is what the lobby's exit door takes.
    yields(game, page, "a3", Object::axeHandle, {"axe1", Object::axe, &MyVar4::axe1_taken});
  });
}

}  // namespace fivedoors::game4
