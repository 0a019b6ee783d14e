#pragma once

#include "frame/holders/my_var3.h"
#include "frame/room_game.h"

namespace fivedoors::game3 {

/// The document of The Overgrown Temple.
class vorn3 final : public RoomGame {
 public:
  vorn3(Clip& document, MyVar3& holder, Launcher& launcher, Device& device);

  MyVar3& my;

  void pickUp(Clip& pickup, int object, Action gone) override;
  void spend(int object, int units) override;

  /// Takes an object out of the bar, selected or not.
  void PanelSpliceFun(int object);

 private:
  void animateTake(int object) override;
  void subtakeInv1(int object) override;
  void funloop() override;

  /// Writes the count of bees, and takes their icon out of the bar once none is held.
  void ctextFun();
  void sparkleFor(Duration time, Action done);
  void moveHandler();
};

}  // namespace fivedoors::game3
