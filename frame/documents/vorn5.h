/*
 * Declares the room game that works on MyVar5 and changes how objects are picked up, taken and
 * consumed and when a view may be left.
 */
#pragma once

#include "frame/holders/my_var5.h"
#include "frame/room_game.h"

namespace fivedoors::game5 {

/// The document of The Moonlit Marsh.
class vorn5 final : public RoomGame {
 public:
  vorn5(Clip& document, MyVar5& holder, Launcher& launcher, Device& device);

  // Refers to the caller's holder, which must outlive this document.
  MyVar5& my;

  void pickUp(Clip& pickup, int object, Action gone) override;
  void fixedConsume(int object) override;

 private:
  void animateTake(int object) override;
  bool mayLeave(Arrow arrow) override;
};

}  // namespace fivedoors::game5
