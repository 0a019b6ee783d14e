/*
 * Small helpers that the views share for slots, pictures and child clips. Those tied to a frame
 * only register a handler, so the flag is read when the frame comes up, not when the clip is cast.
 */
#include "games/game5/views.h"

namespace fivedoors::game5 {

void castSlot(vorn5& game, std::string_view name, Flag changed, std::vector<CloseUp::Lying> lying) {
  game.clip.cast<CloseUp>(name, {.changed = changed, .lying = std::move(lying)});
}

namespace {

// Visible when the flag's state equals `set`: with false, the picture shows while the flag is
// unset and hides once it is set.
void showWhile(Clip& clip, Frame frame, std::string picture, Flag flag, bool set) {
  clip.onFrame(frame, [&clip, picture = std::move(picture), flag, set] {
    clip[picture].setVisible(clip.nearest<RoomGame>().holds(flag) == set);
  });
}

}  // namespace

void showOnceSet(Clip& clip, Frame frame, std::string picture, Flag flag) {
  showWhile(clip, frame, std::move(picture), flag, true);
}

void showUntilSet(Clip& clip, Frame frame, std::string picture, Flag flag) {
  showWhile(clip, frame, std::move(picture), flag, false);
}

void setsOff(Clip& clip, Frame frame, std::string child) {
  clip.onFrame(frame, [&clip, child = std::move(child)] { clip[child].gotoAndPlay(2); });
}

void irisIn(Clip& picture) {
  // Closed first, so that the tween has the whole way from 0 to 1 to go.
  picture.setIris(0);
  picture.tween({.iris = 1, .time = 500ms, .ease = Ease::strongOut});
}

}  // namespace fivedoors::game5
