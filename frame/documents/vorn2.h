#pragma once

#include "frame/holders/my_var2.h"
#include "frame/room_game.h"

namespace fivedoors::game2 {

/// The document of The Captain's House.
class vorn2 final : public RoomGame {
 public:
  vorn2(Clip& document, MyVar2& holder, Launcher& launcher, Device& device);

  MyVar2& my;

  void pickUp(Clip& pickup, int object, Action gone) override;

  /// Takes an object out of the bar, selected or not. Its slot stays empty until the bar is next laid out.
  void PanelSpliceFun(int object);

 private:
  void animateTake(int object) override;
  void funloop() override;

  /// The splash behind the picture.
  void zoomfun12(int object);
  /// The picture's flight to the bar.
  void zoomfun1(int object);
};

}  // namespace fivedoors::game2
