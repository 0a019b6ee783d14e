#pragma once

#include "frame/holders/my_var1.h"
#include "frame/room_game.h"

namespace fivedoors::game1 {

/// The document of The Orchard Gate.
class vorn1 final : public RoomGame {
 public:
  vorn1(Clip& document, MyVar1& holder, Launcher& launcher, Device& device);

  MyVar1& my;

  void pickUp(Clip& pickup, int object, Action gone) override;

 private:
  void animateTake(int object) override;
};

}  // namespace fivedoors::game1
