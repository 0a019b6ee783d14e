#pragma once

#include "frame/holders/my_var4.h"
#include "frame/room_game.h"

namespace fivedoors::game4 {

/// The document of The Last Curtain.
class vorn4 final : public RoomGame {
 public:
  vorn4(Clip& document, MyVar4& holder, Launcher& launcher, Device& device);

  MyVar4& my;

  void pickUp(Clip& pickup, int object, Action gone) override;
  void btncloserfuns() override;

  /// Closes a page that has given what it held, after a moment with input off.
  void panel_close();

 private:
  void animateTake(int object) override;
  bool mayLeave(Arrow arrow) override;
  void subtakeInv1(int object) override;
  void funloop() override;
  void openPage(const ExaminePage& page) override;

  void flyOut(int object, const Tween& flight, Duration shrinking, Action done);
};

}  // namespace fivedoors::game4
