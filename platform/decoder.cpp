#include "platform/decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace fivedoors {
namespace {

// A large picture comes in bands, so a new view has work for several. The textures are made one by one,
// though, so more would only hold more decoded pictures in memory.
constexpr unsigned kMostWorkers = 4;

double areaOf(const Picture& picture) { return picture.box.width * picture.box.height; }

}  // namespace

struct Decoder::Work {
  struct Order {
    const Picture* picture;
    std::optional<Image> image;  ///< Once it is done...
    std::exception_ptr fault;    ///< ...or has failed.

    bool done() const { return image || fault; }
  };

  explicit Work(std::filesystem::path folder) : art(std::move(folder)) {}

  ~Work() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
  }

  void decodeUntilStopped() {
    // SDL frees what it keeps for a thread only if it started that thread itself.
    const std::shared_ptr<void> cleanUp(nullptr, [](void*) { SDL_TLSCleanup(); });
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stopping || !waiting.empty(); });
      if (stopping) return;
      const std::string file = waiting.front();
      waiting.pop_front();
      const Picture& picture = *orders.at(file).picture;
      lock.unlock();
      std::optional<Image> image;
      std::exception_ptr fault;
      try {
        image = imageOf(picture, art);
      } catch (...) {
        fault = std::current_exception();
      }
      lock.lock();
      Order& order = orders.at(file);
      order.image = std::move(image);
      order.fault = fault;
      finished.push_back(file);
      changed.notify_all();
    }
  }

  /// Hands over what an order has come to.
  Image conclude(std::map<std::string, Order>::iterator order) {
    std::erase(finished, order->first);
    Order done = std::move(order->second);
    orders.erase(order);
    return result(done);
  }

  static Image result(Order& order) {
    if (order.fault) std::rethrow_exception(order.fault);
    return std::move(*order.image);
  }

  const std::filesystem::path art;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Order> orders;
  std::deque<std::string> waiting;   ///< Of the orders, those not begun, largest first.
  std::deque<std::string> finished;  ///< Of the orders, those done, in the order they were.
  bool stopping = false;
  std::vector<std::jthread> workers;  // Last, so that they are joined before the rest goes.
};

Decoder::Decoder(std::filesystem::path art) : work_(std::make_unique<Work>(std::move(art))) {
  IMG_Init(IMG_INIT_WEBP);
}

Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

void Decoder::order(const Picture& picture) {
  constexpr double kWorthAThread = 64 * 64;
  if (areaOf(picture) < kWorthAThread) return;
  Work& work = *work_;
  {
    const std::scoped_lock lock(work.mutex);
    if (!work.orders.try_emplace(picture.file, Work::Order{&picture}).second) return;
    const auto larger = [&](const std::string& file) {
      return areaOf(*work.orders.at(file).picture) >= areaOf(picture);
    };
    work.waiting.insert(std::ranges::find_if_not(work.waiting, larger), picture.file);
    if (work.workers.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers)) {
      work.workers.emplace_back([&work] { work.decodeUntilStopped(); });
    }
  }
  work.changed.notify_one();
}

Image Decoder::take(const Picture& picture) {
  Work& work = *work_;
  std::unique_lock lock(work.mutex);
  const auto order = work.orders.find(picture.file);
  if (order == work.orders.end()) {
    lock.unlock();
    return imageOf(picture, work.art);
  }
  // One that no worker has begun yet is quicker decoded here than waited for.
  if (const auto waiting = std::ranges::find(work.waiting, picture.file); waiting != work.waiting.end()) {
    work.waiting.erase(waiting);
    work.orders.erase(order);
    lock.unlock();
    return imageOf(picture, work.art);
  }
  work.changed.wait(lock, [&] { return order->second.done(); });
  return work.conclude(order);
}

std::optional<Decoder::Done> Decoder::next() {
  Work& work = *work_;
  std::unique_lock lock(work.mutex);
  if (work.orders.empty()) return std::nullopt;
  work.changed.wait(lock, [&] { return !work.finished.empty(); });
  const auto order = work.orders.find(work.finished.front());
  const Picture* picture = order->second.picture;
  return Done{picture, work.conclude(order)};
}

}  // namespace fivedoors
