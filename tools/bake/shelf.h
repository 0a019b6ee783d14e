#pragma once

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "tools/bake/expression.h"

namespace fivedoors::bake {

/// One picture as SVG that stands alone: the element and all that it refers to.
struct Drawing {
  std::string svg;  ///< The content of an `<svg>` element.
  std::optional<Rect> box;
  Place place;
};

/// The SVG files under `art/`, read pack by pack as they are needed.
class Shelf {
 public:
  explicit Shelf(std::filesystem::path art) : art_(std::move(art)) {}

  /// The picture `id` as named at `from`, a line of a clip file of `pack`.
  Drawing compose(const std::string& pack, const std::string& id, const Scope& parameters, const Place& from);
  /// Of the pack and of the common files.
  std::vector<std::string> ids(const std::string& pack);

 private:
  class Composer;

  struct File {
    std::filesystem::path path;
    std::vector<std::ptrdiff_t> lineStarts;
    pugi::xml_document document;

    Place placeAt(std::ptrdiff_t offset) const;
  };
  struct Element {
    const File* file;
    pugi::xml_node node;
    std::string pack;  // Where its own references are looked for.

    Place place() const { return file->placeAt(node.offset_debug()); }
  };
  using Index = std::multimap<std::string, Element>;

  const Index& indexOf(const std::string& pack);
  Element resolve(const std::string& pack, const std::string& id, const Place& from);

  std::filesystem::path art_;
  std::vector<std::unique_ptr<File>> files_;
  std::map<std::string, Index> indexes_;
};

}  // namespace fivedoors::bake
