#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "stage/art.h"
#include "tools/bake/outline.h"
#include "tools/bake/raster.h"

namespace fivedoors::bake {

/// Turns the sources of one pack into its symbols. Only what is asked for, and what that holds, is compiled.
class Compiler {
 public:
  Compiler(const std::filesystem::path& art, const std::string& pack);

  /// The named clips of the pack itself.
  const std::vector<std::string>& clipNames() const { return ownNames_; }
  std::vector<std::string> pictureIds() { return shelf_.ids(pack_.name); }

  /// Each returns an index into the pack.
  int clip(const std::string& name, const Place& from);
  /// `reference` is `#id` or `#id(parameters)`; `scale` the largest at which it is shown.
  int picture(const std::string& reference, double scale, const Place& from);

  /// Bakes the pictures in parallel. Their files lie in `cache`.
  Pack bake(const std::filesystem::path& cache, const std::function<void(int done, int of)>& progress = {});

 private:
  class Words;
  using Definitions = std::map<std::string, const Entry*>;

  static void collect(const std::vector<Entry>& entries, Definitions& definitions, bool topLevel);
  int timeline(const Entry& entry);
  static bool statement(const Entry& entry, Symbol& symbol);
  void place(const Entry& entry, Symbol& parent);
  int add(Symbol symbol);

  Outline outline_;
  Shelf shelf_;
  Pack pack_;
  Definitions definitions_;
  std::vector<std::string> ownNames_;
  std::map<const Entry*, int> timelines_;
  std::set<const Entry*> underWay_;
  std::map<std::pair<std::string, double>, int> pictures_;
  std::vector<std::pair<int, Order>> orders_;
};

/// Bakes a whole pack into `out`, and removes from there the pictures that it no longer has.
void bakePack(const std::filesystem::path& art, const std::string& pack, const std::filesystem::path& cache,
              const std::filesystem::path& out, const std::function<void(int done, int of)>& progress = {});

/// FIVEDOORS_ART_CACHE, which lets several build folders share their baked pictures, or else `fallback`.
std::filesystem::path cacheFolder(const std::filesystem::path& fallback);

}  // namespace fivedoors::bake
