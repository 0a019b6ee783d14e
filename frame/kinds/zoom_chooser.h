#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// The clip of a view that holds its slots `m1`, `m2`, ... It opens one close-up at a time, in front of all
/// else and with the arrows hidden, and opens it again when a saved game resumes.
class ZoomChooser : public Kind {
 public:
  explicit ZoomChooser(Clip& owner);

  /// Closes the close-up: every slot shows its look in the view.
  void endFun() { close(true); }
  /// Ends the close-up while its slot keeps its frame and plays on in the view.
  void endFun1() { close(false); }
  /// Decides anew which slots answer a tap.
  virtual void arm() = 0;

  /// The number of the slot that is, or holds, this clip.
  int numberOf(const Clip& content) const;
  /// Shows or hides the holder's back button, if there is a holder.
  void showBackButton(bool shown);

 protected:
  int slotCount() const { return game.view()->slots; }
  Clip& slot(int number) const { return clip.child("m", number); }

  /// Whether a saved close-up of this slot can be opened again.
  virtual bool offers(int /*number*/) const { return true; }
  /// Notes the slot as open and shows its close-up.
  virtual void open(int number);
  virtual void close(bool rewind);
};

/// A chooser whose slots are tapped themselves, each for as long as its gate lets it be.
class SlotChooser : public ZoomChooser {
 public:
  struct Gate {
    Condition done;   ///< It never opens again.
    Condition needs;  ///< It does not open yet.
  };
  struct Plan {
    std::vector<Gate> slots;
    Action armed;  ///< Follows each arming.
  };

  SlotChooser(Clip& owner, Plan plan) : ZoomChooser(owner), plan_(std::move(plan)) {}

  void arm() override;

 private:
  bool live(int number) const;
  void tap(int number);

  Plan plan_;
};

/// A chooser with a tap zone `d1`, `d2`, ... for each slot, which answers while its number is in a hotspot
/// list. Frame 1 of a zone is its live look, and frame 2 its inert one.
class HotspotChooser : public ZoomChooser {
 public:
  /// `list` counts from 1.
  HotspotChooser(Clip& owner, int list) : ZoomChooser(owner), list_(list) {}

  void arm() override;
  /// Withdraws a hotspot for good, while its close-up is still on screen.
  virtual void arrSpliceFun(int hotspot);
  /// Follows when the last pickup of a close-up has vanished.
  virtual void usedUp() {}

 protected:
  bool offers(int number) const override;
  void open(int number) override;

 private:
  int list_;
};

/// Holds a chooser `dor` and the back button `Down_btn` that closes its close-up.
class ZoomHolder : public Kind {
 public:
  explicit ZoomHolder(Clip& owner);

 private:
  void dfun();
};

}  // namespace fivedoors
