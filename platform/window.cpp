#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/quietly.h"

namespace fivedoors {
namespace {

constexpr double kMostOfIt = 0.92;  // Of the screen, which leaves room for a title bar and a panel.

/// Of the stage, in steps at which both sides are whole pixels.
double largestScaleOnScreen() {
  constexpr double kStep = 1.0 / 160;
  SDL_Rect screen{};
  SDL_GetDisplayUsableBounds(0, &screen);
  const double most =
      std::min(kMostOfIt * screen.w / kStageRect.width, kMostOfIt * screen.h / kStageRect.height);
  return std::floor(most / kStep) * kStep;
}

double scaleForScreen(double largest) {
  for (const double scale : {2.0, 1.5, 1.25}) {
    if (scale <= largest) return scale;
  }
  return 1;
}

std::string shortly(double number) {
  std::ostringstream out;
  out << number;
  return out.str();
}

// Without a display SDL falls back on drivers that show nothing, which only a developer would ask for.
bool showsNothing() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Five Doors");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger, and only that, acts as the mouse.
  if (quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0 || showsNothing()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

void Window::open() {
  const double largest = largestScaleOnScreen();
  double scale = options_.scale > 0 ? options_.scale : scaleForScreen(largest);
  if (options_.scale > largest && largest > 0) {
    scale = largest;
    if (log_) {
      log_("a window at --scale " + shortly(options_.scale) + " would not fit the screen, so it opens at " +
           std::to_string(static_cast<int>(kStageRect.width * scale)) + " by " +
           std::to_string(static_cast<int>(kStageRect.height * scale)));
    }
  }
  const auto width = static_cast<int>(kStageRect.width * scale);
  const auto height = static_cast<int>(kStageRect.height * scale);
  // Hidden at first, as choosing a renderer may make the window anew.
  window_.reset(SDL_CreateWindow("Five Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kStageRect.width / 2),
                           static_cast<int>(kStageRect.height / 2));
  SDL_Point made{};
  SDL_GetRendererOutputSize(renderer_.get(), &made.x, &made.y);
  setFullscreen(options_.fullscreen);
  SDL_ShowWindow(window_.get());
  // The window's buffer takes its size when the renderer is made, and a new one only when it is swapped.
  // Going fullscreen may have changed the size, and a screen begins with the one that the open window has.
  SDL_Point shown{};
  SDL_GetRendererOutputSize(renderer_.get(), &shown.x, &shown.y);
  if (shown.x != made.x || shown.y != made.y) {
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
  }
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.name;
}

Point Window::toStage(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {(x + 0.5) * kStageRect.width / width, (y + 0.5) * kStageRect.height / height};
}

Duration Window::framePeriod() const {
  constexpr int kUsualRate = 60;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate);
}

void Window::setIcon(const std::filesystem::path& picture) {
  SDL_Surface* icon = IMG_Load(picture.c_str());
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::showHand(bool hand) {
  if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  SDL_Cursor* cursor = hand ? hand_.get() : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace fivedoors
