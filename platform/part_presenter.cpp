#include "platform/part_presenter.h"

#include <SDL_syswm.h>

#include <string_view>

namespace fivedoors {
namespace {

constexpr unsigned kRendererName = 0x1F01;

bool drawsInSoftware() {
  using GetString = const char* (*)(unsigned name);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString != nullptr ? getString(kRendererName) : nullptr;
  if (name == nullptr) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

bool hasExtension(Display* display, std::string_view extension) {
  using QueryExtensions = const char* (*)(Display * display, int screen);
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* all = query != nullptr ? query(display, DefaultScreen(display)) : nullptr;
  if (all == nullptr) return false;
  for (std::string_view rest(all); !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == extension) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

PartPresenter::PartPresenter(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name) != "opengl" || !SDL_GetWindowWMInfo(window, &system) ||
      system.subsystem != SDL_SYSWM_X11) {
    return;
  }
  // The renderer's context is made current by what it does, flushing included.
  SDL_RenderFlush(renderer);
  if (SDL_GL_GetCurrentContext() == nullptr || !drawsInSoftware() ||
      !hasExtension(system.info.x11.display, "GLX_MESA_copy_sub_buffer")) {
    return;
  }
  renderer_ = renderer;
  copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = system.info.x11.display;
  drawable_ = system.info.x11.window;
}

// The window's buffer counts its rows from the bottom. It is never swapped, so it keeps what was drawn.
void PartPresenter::present(const SDL_Rect& part) {
  SDL_RenderFlush(renderer_);
  SDL_Point output{};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (output.x != output_.x || output.y != output_.y) {
    // The buffer takes the size that the window has, which is not always the one that SDL gives it: with no
    // window manager to do it, a window asked to fill the screen keeps its size. Copying from beyond the
    // buffer is an error that ends the program.
    output_ = output;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &width, &height, &border, &depth);
    buffer_ = {0, 0, static_cast<int>(width), static_cast<int>(height)};
  }
  const SDL_Rect whole{0, 0, output.x, output.y};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&part, &whole, &shown)) return;
  shown.y = output.y - shown.y - shown.h;
  if (SDL_IntersectRect(&shown, &buffer_, &shown))
    copy_(display_, drawable_, shown.x, shown.y, shown.w, shown.h);
}

}  // namespace fivedoors
