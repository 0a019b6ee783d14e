/*
 * Store messages pass through log into the same list that takeEvents hands over and empties.
 * setNetwork stores the new state before raising its event, so handlers read the new one.
 */
#include "platform/headless_device.h"

#include <utility>

namespace fivedoors {

HeadlessDevice::HeadlessDevice(const std::filesystem::path& data, std::string processor)
    : stores_(data, [this](const std::string& line) { log(line); }), processor_(std::move(processor)) {}

void HeadlessDevice::setNetwork(bool on) {
  networkOn_ = on;
  raise(DeviceEvent::networkChanged);
}

std::vector<std::string> HeadlessDevice::takeEvents() { return std::exchange(events_, {}); }

}  // namespace fivedoors
