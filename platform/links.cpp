/*
 * Builds the file addresses of the walkthrough pages and decides which addresses may be opened.
 * isSafeLink rebuilds the address of each slot with walkthroughLink, so a file address passes only
 * if it matches one exactly; anything else must pass isWebLink.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "stage/settings.h"

namespace fivedoors {
namespace {

std::string percentEncoded(std::string_view path) {
  constexpr std::string_view kPlain = "/-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : path) {
    if (std::isalnum(c) != 0 || kPlain.find(static_cast<char>(c)) != std::string_view::npos) {
      encoded += static_cast<char>(c);
    } else {
      // A space, 0x20, becomes %20. The byte must be unsigned here, or those above 127 would give
      // negative indices.
      encoded += {'%', kHex[c / 16], kHex[c % 16]};
    }
  }
  return encoded;
}

bool isWebLink(std::string address) {
  if (std::ranges::any_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; }))
    return false;
  // Schemes may come in any case; only this copy is lowered.
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
  }
  return false;
}

}  // namespace

std::string walkthroughLink(const std::filesystem::path& art, int slot) {
  const auto page =
      std::filesystem::absolute(art) / "walkthroughs" / ("game" + std::to_string(slot) + ".html");
  return "file://" + percentEncoded(page.lexically_normal().string());
}

bool isSafeLink(const std::string& address, const std::filesystem::path& art) {
  constexpr int kSlots = std::tuple_size_v<decltype(Settings::my_VIDEO_ID)>;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (address == walkthroughLink(art, slot)) return true;
  }
  return isWebLink(address);
}

}  // namespace fivedoors
