#include "platform/desktop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <functional>
#include <iostream>
#include <thread>
#include <utility>

#include "platform/links.h"
#include "platform/machine.h"

namespace fivedoors {
namespace {

constexpr auto kNetworkLookPeriod = 1s;

}  // namespace

Desktop::Desktop(const DesktopOptions& options, const Settings& settings)
    : art_(options.art),
      settings_(settings),
      data_(options.data, std::bind_front(&Desktop::log, this)),
      stores_(data_.path(), std::bind_front(&Desktop::log, this)),
      window_(options.window, std::bind_front(&Desktop::log, this)),
      speaker_(art_, std::bind_front(&Desktop::log, this)),
      knownInterfaces_(networkInterfaces()) {
  // SDL turns SIGTERM into its quit event. A terminal that closes should leave time to save as well.
  std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
  std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
  // Left to itself, the allocator keeps the memory of dropped pictures, in a heap for each decoding thread.
  // Large blocks go back to the system when they are freed, and the threads share one heap: the decoders
  // allocate little else, and one heap holds the smaller pictures with less room wasted between them.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// The main loop.

void Desktop::run(Stage& stage) {
  start(stage);
  // What can wait does, until the first picture is up.
  window_.setIcon(art_ / "icon.png");
  speaker_.ready();
  while (!quitting_) turn(stage);
  raise(DeviceEvent::quitting);
}

void Desktop::start(Stage& stage) {
  Decoder decoder(art_);
  for (const Drawn& drawn : stage.scene()) {
    if (const Picture* picture = pictureOf(drawn)) decoder.order(*picture);  // While the window opens.
  }
  window_.open();
  screen_.emplace(window_.renderer(), std::move(decoder)).show(stage.scene());
  log("showing the first picture, drawn with " + window_.rendererName());
  setActive(true);
  lastTurn_ = RealClock::now();
}

void Desktop::turn(Stage& stage) {
  waitForWork(stage);
  const auto now = RealClock::now();
  stage.keepUp(std::chrono::round<Duration>(now - std::exchange(lastTurn_, now)));
  for (SDL_Event event; !quitting_ && SDL_PollEvent(&event) != 0;) handle(event, stage);
  watchNetwork();

  window_.showHand(stage.overButton(stage.pointer()));
  screen_->show(stage.scene());
}

void Desktop::waitForWork(const Stage& stage) const {
  using std::chrono::milliseconds;
  // Rounded down, so that a display that paces the drawing by itself never has to wait for the app.
  std::this_thread::sleep_until(lastTurn_ + std::chrono::floor<milliseconds>(window_.framePeriod()));

  auto due = nextNetworkLook_;
  if (const auto idle = stage.idleFor()) due = std::min(due, lastTurn_ + *idle);
  const auto wait = std::chrono::ceil<milliseconds>(std::max(due, lastTurn_) - RealClock::now());
  if (wait > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
}

// Events.

void Desktop::handle(const SDL_Event& event, Stage& stage) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return stage.move(window_.toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        stage.press(window_.toStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        stage.release(window_.toStage(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN:
      return handleKey(event.key);
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return screen_->reset();
    case SDL_QUIT:
      return quit();
  }
}

void Desktop::handleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return;
  raise(DeviceEvent::key);
  if (key.keysym.sym == SDLK_F11) window_.setFullscreen(!window_.fullscreen());
  if (key.keysym.sym == SDLK_ESCAPE) window_.setFullscreen(false);
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return setActive(false);
    case SDL_WINDOWEVENT_EXPOSED:
      return screen_->exposed();
  }
}

void Desktop::setActive(bool active) {
  if (active == std::exchange(active_, active)) return;
  if (!active) SDL_EnableScreenSaver();
  raise(active ? DeviceEvent::activated : DeviceEvent::deactivated);
}

void Desktop::watchNetwork() {
  if (lastTurn_ < nextNetworkLook_) return;
  nextNetworkLook_ = lastTurn_ + kNetworkLookPeriod;
  const std::vector<NetworkInterface> interfaces = networkInterfaces();
  if (interfaces != std::exchange(knownInterfaces_, interfaces)) raise(DeviceEvent::networkChanged);
}

// What the app asks for.

std::string Desktop::processor() const { return settings_.processor.value_or(machine::processor()); }

std::vector<NetworkInterface> Desktop::networkInterfaces() const {
  if (settings_.network) return {{"settings", *settings_.network}};
  return machine::networkInterfaces();
}

void Desktop::openLink(const std::string& address) {
  if (!isSafeLink(address, art_)) return log("will not open the link " + address);
  if (SDL_OpenURL(address.c_str()) != 0) log("cannot open " + address + ": " + SDL_GetError());
}

void Desktop::log(const std::string& line) { std::cerr << line + '\n'; }

}  // namespace fivedoors
