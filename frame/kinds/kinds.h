#pragma once

// Every kind of clip that several games have.
#include "frame/kinds/animations.h"
#include "frame/kinds/close_up.h"
#include "frame/kinds/cover.h"
#include "frame/kinds/dial_lock.h"
#include "frame/kinds/item_pickup.h"
#include "frame/kinds/slide_puzzle.h"
#include "frame/kinds/slot_set.h"
#include "frame/kinds/spots.h"
#include "frame/kinds/turn_puzzle.h"
#include "frame/kinds/zoom_chooser.h"
