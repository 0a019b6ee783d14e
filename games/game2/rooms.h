#pragma once

#include "frame/documents/vorn2.h"
#include "frame/kinds/kinds.h"
#include "games/game2/scenery.h"

// Each of these gives the clips of one room their behaviour.
namespace fivedoors::game2 {

void castStudy(Clip& document);
void castKitchen(Clip& document);
void castParlour(Clip& document);
void castHall(Clip& document);
void castBedroom(Clip& document);
void castLoft(Clip& document);
void castPages(Clip& document);

/// The rooms from left to right, each with the hotspot list of its number.
enum Room : int { study = 1, kitchen, parlour, hall, bedroom, loft };

/// From the right answer to the first frame of a lock's opening.
constexpr Duration kLockDelay = 200ms;

/// Sets up the holder `<name>-holder` and its chooser.
void castRoom(Clip& document, const std::string& name, Room room);
/// Sets up the scenery of the slot `<thing>-slot`. Cast it before anything else that the slot does.
void castScenery(Clip& document, const std::string& thing, const Scenery::Plan& changes);

/// A lock whose dials are on frame 2, behind a cover and with a back button of their own.
void addCoveredLock(Clip& clip, DialLock::Plan lock);
/// The pickups on the frame "end", the last of which withdraws the close-up.
void addPrizes(Clip& clip, std::vector<ItemPickup::Item> items);

}  // namespace fivedoors::game2
