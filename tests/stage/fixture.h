/*
 * Gives stage tests a hand-made pack in place of baked art. A test adds symbols, which are known
 * by their index, uses those indices as children of a later timeline, and then shows the newest
 * one, which needs a name. Handlers made by note() record what ran, in order.
 */
#pragma once

#include <gmock/gmock.h>

#include "stage/stage.h"

namespace fivedoors {

/// A stage with art that a test puts together in a few lines.
class StageTest : public testing::Test {
 protected:
  struct Child {
    std::string name;
    int symbol;
    int first = 1;
    int last = 1000;
    Point at;
  };

  int add(Symbol symbol) {
    pack.symbols.push_back(std::move(symbol));
    return static_cast<int>(pack.symbols.size()) - 1;
  }
  int area(Rect rect) { return add({.kind = Symbol::Kind::area, .area = rect}); }
  int timeline(std::string name, int frames, const std::vector<Child>& children = {}) {
    Symbol symbol{.name = std::move(name), .source = "test.clip:1", .frames = frames};
    for (const Child& c : children) {
      symbol.placements.push_back({c.name, c.symbol, c.first, c.last, {{.pose = {c.at.x, c.at.y}}}});
    }
    return add(std::move(symbol));
  }
  // Changes with the next add, so set labels, keys or rate before adding another symbol.
  Symbol& newest() { return pack.symbols.back(); }

  /// Puts the newest symbol on the stage.
  Clip& show(const Clip::Role& role = {}) { return stage.top().attach(pack, newest().name, {}, role); }
  Action note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  void tap(Point point) {
    stage.press(point);
    stage.release(point);
  }

  // Members are destroyed in reverse, so the stage goes before the library and the pack its clips
  // came from.
  Pack pack;
  Library library{""};
  Stage stage{library};
  std::vector<std::string> notes;
};

}  // namespace fivedoors
