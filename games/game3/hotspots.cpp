/*
 * Shared set-ups for the clips of the views. The cast functions register a set-up under a clip's
 * name, while the other helpers work on a clip that already exists, from inside such a set-up. The
 * parts of one puzzle don't call each other: they meet in flags, so a close-up and its scene
 * holder must be given the same ones.
 */
#include "games/game3/hotspots.h"

namespace fivedoors::game3 {

Reveal restOf(const Clip& clip, int from) { return Reveal::over(from, clip.frames()); }

void offer(Clip& clip, Items items) {
  clip.add<ItemPickup>({.frame = "end", .items = std::move(items), .withdraws = true});
}

void accept(Clip& clip, Object::Id object, Flag used) {
  clip.add<ItemSpot>({.target = "mc2", .object = object, .used = used, .reveal = restOf(clip)});
}

// The manager and the hotspot's number are looked up when the frame is reached, not at set-up. By
// then the clip must sit below a clip that has a HotspotManager.
void retireAt(Clip& clip, int frame) {
  clip.onFrame(frame, [&clip] {
    auto& manager = clip.nearest<HotspotManager>();
    manager.retire(manager.numberOf(clip));
  });
}

void castView(vorn3& game, std::string_view holder, std::string_view manager, int list) {
  game.clip.cast<ZoomHolder>(holder);
  game.clip.cast(manager, [list](Clip& clip) { clip.add<HotspotManager>(list); });
}

void castSpot(vorn3& game, std::string_view name, const Spot& spot) {
  // The spot is captured by value because callers pass a temporary, which is gone once this
  // function returns.
  game.clip.cast(name, [spot](Clip& clip) {
    accept(clip, spot.needs, spot.used);
    if (!spot.gives.empty()) offer(clip, spot.gives);
  });
}

void castHolder(vorn3& game, std::string_view name, Flag changed, std::vector<CloseUp::Lying> lying) {
  game.clip.cast<CloseUp>(name, {.changed = changed, .lying = std::move(lying)});
}

void castHolderOffering(vorn3& game, std::string_view name, Flag changed, Object::Id object, Flag taken) {
  game.clip.cast(name, [=](Clip& holder) {
    holder.add<CloseUp>({.changed = changed});
    holder.add<ItemPickup>({.frame = "end", .items = {{"pt1", object, taken}}});
  });
}

// `opened` is set before the frames play, so it already holds from frame 3 on.
void addOpener(Clip& holder, Flag cause, Flag opened) {
  holder.add<CloseUp>({.changed = opened, .after = "end"});
  holder.onFrame(CloseUp::kInView, [=, &holder, &game = holder.nearest<RoomGame>()] {
    if (!game.holds(cause)) return;
    game.set(opened);
    holder.gotoAndPlay(3);
  });
}

void castOpener(vorn3& game, std::string_view name, Flag cause, Flag opened) {
  game.clip.cast(name, [=, &game](Clip& holder) {
    addOpener(holder, cause, opened);
    // addOpener alone doesn't hold input off. Here that starts on frame 4, the first one after the
    // frame where play begins.
    restOf(holder, 4).script(holder, game);
  });
}

// `solved` links the dials, the cover and the holder, and `taken` links the pickup with the object
// lying in the scene. The dials wait on frame 2, so the opening runs from 3.
void castLock(vorn3& game, const std::string& name, const CoveredLock& lock) {
  castHolder(game, name + "-holder", lock.solved, {{"pt1", lock.taken}});
  game.clip.cast(name, [lock](Clip& clip) {
    clip.add<Cover>({.solved = lock.solved});
    clip.add<DialLock>({.frame = 2,
                        .targets = lock.targets,
                        .needs = lock.needs,
                        .solved = lock.solved,
                        .opening = restOf(clip, 3),
                        .also = {.withdraws = lock.clues}});
    offer(clip, {{"pt1", lock.gives, lock.taken}});
  });
}

}  // namespace fivedoors::game3
