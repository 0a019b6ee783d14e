#pragma once

#include "stage/device.h"
#include "stage/services.h"
#include "stage/settings.h"
#include "stage/stage.h"

namespace fivedoors {

/// The stand-ins if the settings ask for them; otherwise three services that are not supported.
Services makeServices(const Settings& settings, Stage& stage, Device& device);

}  // namespace fivedoors
