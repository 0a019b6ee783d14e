#pragma once

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <vector>

// Times are in milliseconds throughout the benchmark.
namespace fivedoors::bench {

inline constexpr double kMegabyte = 1e6;

double timeOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The least value that this share of the values does not exceed.
inline double percentile(std::vector<double> values, double share) {
  if (values.empty()) throw std::logic_error("nothing was measured");
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

inline double median(const std::vector<double>& values) { return percentile(values, 0.5); }

/// Does the work in a copy of this process, which leaves this one's memory and SDL untouched.
void inChildProcess(const char* failure, const auto& work) {
  if (fork() == 0) {
    try {
      work();
      _exit(0);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      _exit(1);
    }
  }
  int status = 0;
  if (wait(&status) < 0 || status != 0) throw std::runtime_error(failure);
}

/// A graphics card draws after the call has returned. Reading a pixel waits for it.
inline void finishDrawing(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace fivedoors::bench
