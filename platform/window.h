#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/log.h"
#include "stage/clock.h"
#include "stage/geometry.h"

namespace fivedoors {

struct WindowOptions {
  bool fullscreen = false;
  double scale = 0;  ///< Of the stage. 0 takes the largest that suits the screen; more than fits is cut down.
};

/// The app's window with its renderer, blank until something draws in it.
class Window {
 public:
  /// Throws std::runtime_error if there is no display.
  /// The log is told when the window must be made smaller than asked, to fit the screen.
  explicit Window(const WindowOptions& options, Log log = nullptr)
      : options_(options), log_(std::move(log)) {}

  /// Puts it on the screen, which is the slow part of the app's start. All below needs it open.
  void open();

  SDL_Renderer* renderer() const { return renderer_.get(); }
  std::string rendererName() const;
  /// From the coordinates of SDL's pointer events.
  Point toStage(int x, int y) const;
  /// From one refresh of its display to the next.
  Duration framePeriod() const;

  void setIcon(const std::filesystem::path& picture);
  void showHand(bool hand);
  bool fullscreen() const;
  void setFullscreen(bool fullscreen);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  WindowOptions options_;
  Log log_;
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
  std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> hand_{nullptr, SDL_FreeCursor};
};

}  // namespace fivedoors
