#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// Sockets behind one target. A tap fills the first empty socket that takes the selected object.
class SlotSet : public Task {
 public:
  struct Socket {
    std::string_view name;
    int object;
    Flag filled;
    int units = 1;  ///< Of a stacked object.
  };

  struct Plan {
    Frame frame = 1;
    std::string_view target = "w1";
    std::vector<Socket> sockets;
    /// A full socket plays these frames of its own. Without any, it is hidden while empty.
    Reveal fill;
    std::string_view armSound;
    std::string_view fillSound;
    std::function<void(Clip& socket)> onFill;
    Flag allFilled;
    Reveal reward;
    Consequences also;
  };

  SlotSet(Clip& owner, const Plan& plan);

  /// Shows each socket as its flag says. For another frame that holds them too.
  void showSockets();

 private:
  void arm() override;
  void fill();
  void checks();

  Plan plan_;
};

}  // namespace fivedoors
