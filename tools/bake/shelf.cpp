/*
 * Indexes the SVG files of a folder by id and composes an element into one SVG text.
 * Shelf::compose resolves the id, and a Composer then copies the element recursively: what href
 * and url() refer to becomes a shared definition, while draw copies its target in place. An index
 * is built on first need and kept for later calls, so composing may read files. Elements point
 * into the parsed documents, which have to stay loaded.
 */
#include "tools/bake/shelf.h"

#include <algorithm>
#include <set>

namespace fivedoors::bake {
namespace {

// The parser has already decoded the entities, so they are encoded again here. Double quotes
// matter because attributes are written inside them.
std::string escaped(const std::string& text) {
  std::string result;
  for (const char c : text) {
    result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  }
  return result;
}

}  // namespace

/// Copies elements with their repeats and parameters worked out. References get new ids, so that equal
/// pictures come out equal and the ids of different files cannot clash.
class Shelf::Composer {
 public:
  explicit Composer(Shelf& shelf) : shelf_(shelf) {}

  std::string compose(const Element& element, const Scope& scope) {
    const std::string id = define(element, scope);
    return "<defs>" + definitions_ + "</defs><use href=\"#" + id + "\"/>";
  }

 private:
  static constexpr int kDeepest = 40;

  std::string define(const Element& element, const Scope& scope) {
    // The pack is part of the key because a node's references can lead elsewhere when another pack
    // asks.
    const auto key = std::pair(element.node, element.pack);
    if (const auto known = constants_.find(key); known != constants_.end()) return known->second;

    const int substitutions = substitutions_;
    // Seeded by the element's own id, so its rolls do not depend on where the reference stands.
    Dice dice = diceFor(element.node.attribute("id").value());
    std::string svg = nested(element, scope, dice);
    // Equal SVG shares one id. References inside the element were defined during nested(), so an
    // inner element gets d0 before the outer one gets d1.
    const auto [entry, isNew] = ids_.emplace(svg, "d" + std::to_string(ids_.size()));
    if (isNew) definitions_ += svg.insert(svg.find_first_of(" >"), " id=\"" + entry->second + '"');
    // Scope and dice reach the text through value() alone, so an unchanged count means that the
    // result holds for other scopes too.
    if (substitutions == substitutions_) constants_[key] = entry->second;
    return entry->second;
  }

  std::string nested(const Element& element, const Scope& scope, Dice& dice) {
    // Definitions and draw both add to the depth, and the 41st level throws, which ends circular
    // references.
    if (++depth_ > kDeepest) throw SourceError(element.place(), "it refers to itself");
    std::string svg = copy(element, scope, dice);
    --depth_;
    return svg;
  }

  std::string value(const std::string& text, const Element& element, const Scope& scope, Dice& dice) {
    if (text.find('{') == std::string::npos) return text;
    ++substitutions_;
    return substitute(text, scope, dice, element.place());
  }

  Element referent(const std::string& href, const Element& element) {
    if (!href.starts_with('#')) throw SourceError(element.place(), "'" + href + "' is no #id");
    return shelf_.resolve(element.pack, href.substr(1), element.place());
  }

  std::string copy(const Element& element, const Scope& scope, Dice& dice) {
    if (element.node.type() != pugi::node_element) {
      return escaped(value(element.node.value(), element, scope, dice));
    }
    const std::string tag = element.node.name();
    if (tag == "for") return repeat(element, scope, dice);
    if (tag == "draw") return draw(element, scope, dice);
    if (tag == "feDropShadow") {
      throw SourceError(element.place(), "librsvg drops feDropShadow; use blur, offset and merge");
    }
    if (tag == "image") throw SourceError(element.place(), "<image> is not allowed");

    std::string svg = '<' + tag;
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      const std::string name = attribute.name();
      // define() gives out a new id, and Shelf::compose reads the box.
      if (name == "id" || name == "box") continue;
      std::string text = value(attribute.value(), element, scope, dice);
      if (name.ends_with("href")) {
        svg += " href=\"#" + define(referent(text, element), scope) + '"';
        continue;
      }
      // Swaps the target between the brackets, so url(#a) may become url(#d3). The search goes on
      // behind the opening bracket and does not meet the same url( again.
      for (auto at = text.find("url("); at != std::string::npos; at = text.find("url(", at)) {
        at += 4;
        const std::size_t length = text.find(')', at) - at;
        text.replace(at, length, '#' + define(referent(text.substr(at, length), element), scope));
      }
      svg += ' ' + name + "=\"" + escaped(text) + '"';
    }
    svg += '>' + content(element, scope, dice);
    return svg + "</" + tag + '>';
  }

  std::string content(const Element& element, const Scope& scope, Dice& dice) {
    std::string svg;
    for (const pugi::xml_node child : element.node)
      svg += copy({element.file, child, element.pack}, scope, dice);
    return svg;
  }

  std::string repeat(const Element& element, Scope scope, Dice& dice) {
    // With an id in front, the loop is the second attribute. The copies are then wrapped in one
    // group, because define() needs a single element to put its id on.
    pugi::xml_attribute loop = element.node.first_attribute();
    const bool isPicture = loop == element.node.attribute("id");
    if (isPicture) loop = loop.next_attribute();
    if (!loop) throw SourceError(element.place(), "<for> needs a loop attribute");

    std::string svg;
    int index = 0;
    for (const auto& item :
         loopValues(split(value(loop.value(), element, scope, dice), ' '), element.place())) {
      scope["index"] = std::to_string(++index);
      scope[loop.name()] = item;
      // Worked out anew in each round and in order, so an attribute may use the item and the
      // attributes before it: n="1..3" x="{n}0" gives x the values 10, 20 and 30.
      for (auto other = loop.next_attribute(); other; other = other.next_attribute()) {
        scope[other.name()] = value(other.value(), element, scope, dice);
      }
      svg += content(element, scope, dice);
    }
    return isPicture ? "<g>" + svg + "</g>" : svg;
  }

  std::string draw(const Element& element, const Scope& scope, Dice& dice) {
    Scope inner = scope;
    // Reset, so that those of an enclosing draw do not carry over.
    inner["transform"] = inner["href"] = "";
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      // Worked out in the outer scope, so x="{x}" passes the caller's x on and an attribute does
      // not see its neighbours.
      inner[attribute.name()] = value(attribute.value(), element, scope, dice);
    }
    const std::string transform =
        inner["transform"].empty() ? "" : " transform=\"" + inner["transform"] + '"';
    // The target goes on with the caller's dice, so two draws of one element may differ.
    return "<g" + transform + '>' + nested(referent(inner["href"], element), inner, dice) + "</g>";
  }

  Shelf& shelf_;
  std::string definitions_;
  std::map<std::string, std::string> ids_;  // By the SVG that they stand for.
  std::map<std::pair<pugi::xml_node, std::string>, std::string> constants_;
  int substitutions_ = 0;
  int depth_ = 0;
};

Place Shelf::File::placeAt(std::ptrdiff_t offset) const {
  return {path, static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin())};
}

const Shelf::Index& Shelf::indexOf(const std::string& pack) {
  if (const auto known = indexes_.find(pack); known != indexes_.end()) return known->second;

  Index index;
  for (const auto& path : filesOf(art_ / pack, ".svg")) {
    // Held by pointer, so the address that elements keep stays valid as files_ grows.
    File& file = *files_.emplace_back(std::make_unique<File>());
    const std::string text = readFile(path);
    file.path = path;
    // Filled before parsing, as a parse error needs placeAt.
    file.lineStarts = {0};
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i) {
      if (text[i] == '\n') file.lineStarts.push_back(i + 1);
    }
    if (const auto parsed = file.document.load_string(text.c_str()); !parsed) {
      throw SourceError(file.placeAt(parsed.offset), parsed.description());
    }
    if (const auto style = file.document.select_node("//style")) {
      throw SourceError(file.placeAt(style.node().offset_debug()), "<style> is not allowed");
    }
    // Begun anew for each file. The same id in two files is allowed here and is settled by
    // resolve().
    std::set<std::string> seen;
    for (const pugi::xpath_node& found : file.document.select_nodes("//*[@id]")) {
      const Element element{&file, found.node(), pack};
      const std::string id = found.node().attribute("id").value();
      if (!seen.insert(id).second)
        throw SourceError(element.place(), "#" + id + " stands twice in this file");
      index.emplace(id, element);
    }
  }
  return indexes_[pack] = std::move(index);
}

Shelf::Element Shelf::resolve(const std::string& pack, const std::string& id, const Place& from) {
  // In pack/id the named pack is searched, and it also becomes the pack for the references inside
  // the element.
  if (const std::size_t slash = id.find('/'); slash != std::string::npos) {
    return resolve(id.substr(0, slash), id.substr(slash + 1), from);
  }
  std::vector<Element> own;
  std::vector<Element> common;
  // A match in the file of the same name wins at once, even over one from the pack's own folder:
  // hall.clip prefers hall.svg, and an SVG file prefers itself.
  const auto beside = std::filesystem::path(from.file).replace_extension(".svg");
  for (const auto& [folder, found] : {std::pair(pack, &own), std::pair(kCommon, &common)}) {
    const auto [first, last] = indexOf(folder).equal_range(id);
    for (auto entry = first; entry != last; ++entry) {
      // The asking pack is kept even for a common element, so a pack can replace parts that a
      // common picture takes from other files.
      found->push_back({entry->second.file, entry->second.node, pack});
      if (entry->second.file->path == beside) return found->back();
    }
  }
  const std::vector<Element>& found = own.empty() ? common : own;
  if (found.empty()) throw SourceError(from, "#" + id + " leads nowhere");
  if (found.size() > 1) {
    throw SourceError(from,
                      "#" + id + " stands in " + found[0].place().text() + " and " + found[1].place().text());
  }
  return found.front();
}

Drawing Shelf::compose(const std::string& pack, const std::string& id, const Scope& parameters,
                       const Place& from) {
  const Element element = resolve(pack, id, from);
  Drawing drawing{.svg = Composer(*this).compose(element, parameters), .place = element.place()};
  if (const pugi::xml_attribute box = element.node.attribute("box")) {
    // Dice without a seed roll the same each time, so a box stays the same from run to run.
    Dice dice;
    const auto words = split(substitute(box.value(), parameters, dice, drawing.place), ' ');
    if (words.size() != 4) throw SourceError(drawing.place, "write box=\"x y width height\"");
    const auto number = [&](int i) { return toNumber(words[i], drawing.place); };
    drawing.box = Rect{number(0), number(1), number(2), number(3)};
  }
  return drawing;
}

std::vector<std::string> Shelf::ids(const std::string& pack) {
  // The set drops ids that stand in several places and sorts the rest.
  std::set<std::string> ids;
  for (const std::string& folder : {pack, kCommon}) {
    for (const auto& entry : indexOf(folder)) ids.insert(entry.first);
  }
  return {ids.begin(), ids.end()};
}

}  // namespace fivedoors::bake
