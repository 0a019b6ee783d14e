#pragma once

#include "frame/documents/vorn1.h"
#include "frame/kinds/item_pickup.h"

namespace fivedoors::game1 {

/// One of the three places where the magnet draws out a disc.
struct MagnetSpot {
  Flag used;
  Frame inputOn;
  ItemPickup::Item disc;
  ItemPickup::Item magnet;  ///< Given back while another spot still needs it.
};

void castMagnetSpot(vorn1& game, std::string_view symbol, const MagnetSpot& spot);

}  // namespace fivedoors::game1
