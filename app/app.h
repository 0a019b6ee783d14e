#pragma once

#include <memory>

#include "stage/device.h"
#include "stage/settings.h"
#include "stage/stage.h"

namespace fivedoors {

class Ads;
struct Services;

/// The whole app on one device: the launcher, the five games and all that they remember. It starts at once.
class App {
 public:
  /// The device raises its events into the app, so it must raise none once the app is gone.
  App(Device& device, Library& library, Settings settings, unsigned seed = 1);
  ~App();

  Stage& stage() const;
  Ads& launcher() const;
  Services& services() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace fivedoors
