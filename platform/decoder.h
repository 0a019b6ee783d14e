#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "platform/image.h"

namespace fivedoors {

/// Decodes pictures side by side, in the background: a new view brings many at once.
class Decoder {
 public:
  /// `art` is the folder of the baked art.
  explicit Decoder(std::filesystem::path art);

  /// Begins on a picture that will soon be taken.
  void order(const Picture& picture);
  /// Waits for it if it was ordered, and else decodes it now.
  Image take(const Picture& picture);

 private:
  std::filesystem::path art_;
  std::map<std::string, std::future<Image>> orders_;
};

}  // namespace fivedoors
