#pragma once

#include "frame/kinds/kind.h"

namespace fivedoors {

/// A target that uses up the selected object, if that is the one it needs.
class ItemSpot : public Task {
 public:
  struct Plan {
    Frame frame = 1;
    std::string_view target = "w1";
    int object;
    Condition needs;  ///< Without this the object is refused.
    Flag used;
    bool keepsObject = false;  ///< The object is only deselected, to be used again.
    Reveal reveal;
    Consequences also;
  };

  ItemSpot(Clip& owner, const Plan& plan);

 private:
  void arm() override;
  void use();

  Plan plan_;
};

/// A target that opens on a tap alone.
class TapReveal : public Task {
 public:
  struct Plan {
    Frame frame = 1;
    std::string_view target = "w1";
    Flag opened;
    Reveal reveal;
    Consequences also;
  };

  TapReveal(Clip& owner, const Plan& plan);

 private:
  void arm() override;

  std::string_view target_;
};

/// A frame that counts as a clue seen when it is shown.
class CluePeek : public Kind {
 public:
  struct Plan {
    Frame frame = 2;
    Flag seen;
  };

  CluePeek(Clip& owner, const Plan& plan);
};

}  // namespace fivedoors
