/*
 * Opens one close-up at a time by sending its slot to the open frame, and closes it again.
 * `TopCount` holds the number to open again when frame 1 is shown, and `HitClip` makes the
 * choosers refuse further taps. A tap leads from a handler set in `arm` to `open`; the back button
 * leads through `dfun` and `endFun` to `close`, which arms the chooser anew.
 */
#include "frame/kinds/zoom_chooser.h"

#include "frame/kinds/close_up.h"

namespace fivedoors {

ZoomChooser::ZoomChooser(Clip& owner) : Kind(owner) {
  clip.onFrame(1, [this] {
    int& saved = game.facts.TopCount;
    if (saved != 0 && !offers(saved)) saved = 0;
    // Arming after `open` would turn the opened hotspot's zone back to its live look.
    arm();
    if (saved != 0 && clip.alive()) open(saved);
  });
}

int ZoomChooser::numberOf(const Clip& content) const {
  // The clip must lie inside this one, since the climb ends only at a direct child. There the name
  // `m12` gives 12.
  const Clip* slot = &content;
  while (slot->parent() != &clip) slot = slot->parent();
  return std::stoi(slot->name().substr(1));
}

void ZoomChooser::showBackButton(bool shown) {
  if (auto* holder = clip.parent()->as<ZoomHolder>()) holder->clip["Down_btn"].setVisible(shown);
}

void ZoomChooser::open(int number) {
  game.facts.TopCount = number;
  game.facts.HitClip = true;
  game.hideArrows();
  showBackButton(true);
  // Taps inside the close-up rise through the slot.
  slot(number).off(Event::click);
  slot(number).raise();
  slot(number).gotoAndStop(CloseUp::kOpen);
}

void ZoomChooser::close(bool rewind) {
  if (!clip.alive()) return;
  game.facts.TopCount = 0;
  game.facts.HitClip = false;
  showBackButton(false);
  game.showArrows();
  for (int number = 1; clip.alive() && number <= slotCount(); ++number) {
    slot(number).lower();
    if (rewind) slot(number).gotoAndStop(CloseUp::kInView);
  }
  // A slot that is shown may have ended the game.
  if (clip.alive()) arm();
}

bool SlotChooser::live(int number) const {
  const Gate& gate = plan_.slots.at(number - 1);
  // `done` is first tested for being there at all, so that a gate without one does not count as
  // finished.
  return !(gate.done && game.holds(gate.done)) && game.holds(gate.needs);
}

void SlotChooser::arm() {
  for (int number = 1; number <= slotCount(); ++number) {
    slot(number).off(Event::click, "open");
    // The slot noted as open gets no handler, so taps inside its close-up do not open it again.
    if (live(number) && number != game.facts.TopCount) {
      slot(number).on(Event::click, "open", [=, this] { tap(number); });
    }
  }
  if (plan_.armed) plan_.armed();
}

void SlotChooser::tap(int number) {
  if (!live(number) || game.facts.HitClip) return;
  // Both are set before the delay, so a second tap is refused while the close-up is still to come.
  game.facts.TopCount = number;
  game.facts.HitClip = true;
  game.holdInput(clip, game.plan.manners.openDelay, [=, this] { open(number); });
}

bool HotspotChooser::offers(int number) const {
  const List& list = game.plan.hotspots.at(list_ - 1).list.in(game.facts);
  return std::ranges::count(list, List::value_type(number)) > 0;
}

void HotspotChooser::arm() {
  for (int number = 1; number <= slotCount(); ++number) {
    Clip& zone = clip.child("d", number);
    zone.gotoAndStop(offers(number) ? 1 : 2);
    zone.off(Event::click);
    if (!offers(number)) continue;
    zone.on(Event::click, "m_fun1", [=, this] {
      if (!game.facts.HitClip) open(number);
    });
  }
}

void HotspotChooser::open(int number) {
  clip.child("d", number).gotoAndStop(2);
  ZoomChooser::open(number);
}

void HotspotChooser::arrSpliceFun(int hotspot) {
  game.facts.TopCount = 0;
  game.facts.HitClip = false;
  game.MarrSpliceFun(list_, hotspot);
  arm();
}

ZoomHolder::ZoomHolder(Clip& owner) : Kind(owner) {
  clip.onFrame(1, [this] {
    clip["Down_btn"].hide();
    clip["Down_btn"].on(Event::click, "dfun", [this] { dfun(); });
  });
}

void ZoomHolder::dfun() {
  const GamePlan::Manners& manners = game.plan.manners;
  const auto close = [this] { clip["dor"].nearest<ZoomChooser>().endFun(); };
  game.playSound(manners.backSound);
  if (manners.backDelay == Duration::zero()) return close();

  // With the number cleared already, the chooser does not open the close-up again if its frame 1
  // is shown during the delay.
  game.facts.TopCount = 0;
  game.holdInput(clip, manners.backDelay, close);
}

}  // namespace fivedoors
