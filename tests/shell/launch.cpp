/*
 * Turns button names and action words into taps and device events, and walks the app to the
 * screens where tests begin. Everything that presses a button by name goes through touch(), so a
 * covered or absent button stops the test right there. heard() and logged() drain the same record:
 * whichever is called first throws away the other's share.
 */
#include "tests/shell/launch.h"

#include "platform/services/stand_in_ads.h"
#include "platform/services/stand_in_video.h"

namespace fivedoors {
namespace {

constexpr std::string_view kLog = "log ";

Settings settingsFor(const Launch::Options& options) {
  return {.my_VIDEO_ID = {"walk1", "walk2", "walk3", "walk4", "walk5"},
          .developer_page_url = "maker",
          .privacy_page_url = "privacy",
          .stand_in_services = options.standIns};
}

}  // namespace

// With data from an earlier run the device uses that folder instead of its own, which is how a
// second Launch finds the first one's saved game.
Launch::Launch(const Options& options)
    : device(options.data.value_or(folder.path()), options.processor),
      app(device, realArt(), settingsFor(options)) {}

void Launch::touch(std::string_view name) {
  const std::optional<Point> point = tapPoint(app.stage().top(), name);
  if (!point) throw Stuck("no tap reaches " + std::string(name));
  driver.tap(*point);
}

void Launch::tap(std::string_view name) {
  touch(name);
  wait(20ms);
}

void Launch::act(std::string_view action) {
  if (action == "background" || action == "foreground") {
    device.raise(action == "background" ? DeviceEvent::deactivated : DeviceEvent::activated);
  } else if (action == "offline" || action == "online") {
    device.setNetwork(action == "online");
    // As long as a loss of the network needs to bring up its pop-up.
    wait(10ms);
  } else {
    tap(action);
  }
}

void Launch::setFailing(bool failing) const {
  dynamic_cast<StandInAds&>(*app.services().ads).setFailing(failing);
  dynamic_cast<StandInVideo&>(*app.services().video).setFailing(failing);
}

// The splash is still up at 4100 ms and gone at 4200.
void Launch::toTitle() { wait(4200ms); }

void Launch::toChooser() {
  toTitle();
  touch("play_btn");
  touch("next_btns");
}

void Launch::toPlay(int slot) {
  toGame(slot);
  // Left open, the advert would cover the play button.
  if (shows("interstitial")) tap("interstitial.close");
  touch("play_btn");
  touch("next_btns");
  device.takeEvents();
}

std::vector<std::string> Launch::heard() {
  std::vector<std::string> events = device.takeEvents();
  std::erase_if(events, [](const std::string& event) { return event.starts_with(kLog); });
  return events;
}

std::vector<std::string> Launch::logged() {
  std::vector<std::string> lines;
  for (const std::string& event : device.takeEvents()) {
    if (event.starts_with(kLog)) lines.push_back(event.substr(kLog.size()));
  }
  return lines;
}

}  // namespace fivedoors
