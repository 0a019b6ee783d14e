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
void PartPresenter::present(const SDL_Rect& part) const {
  SDL_RenderFlush(renderer_);
  SDL_Rect window{};
  SDL_GetRendererOutputSize(renderer_, &window.w, &window.h);
  SDL_Rect shown{};
  if (SDL_IntersectRect(&part, &window, &shown)) {
    copy_(display_, drawable_, shown.x, window.h - shown.y - shown.h, shown.w, shown.h);
  }
}

}  // namespace fivedoors
