#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/image.h"

namespace fivedoors {

/// Decodes pictures side by side, in the background: a new view brings many at once. The largest are begun
/// first, since they take longest.
class Decoder {
 public:
  /// `art` is the folder of the baked art.
  explicit Decoder(std::filesystem::path art);
  Decoder(Decoder&&) noexcept;
  Decoder& operator=(Decoder&&) noexcept;
  ~Decoder();

  /// Begins on a picture that will soon be taken. It must live until then.
  void order(const Picture& picture);
  /// Waits for it if it was ordered, and else decodes it now.
  Image take(const Picture& picture);

  struct Done {
    const Picture* picture;
    Image image;
  };
  /// Whichever ordered picture is done first, or nothing if none is ordered.
  std::optional<Done> next();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

}  // namespace fivedoors
