#pragma once

#include <array>
#include <optional>
#include <string>

namespace fivedoors {

/// What a publisher or a developer may set. settings.example.toml explains each.
struct Settings {
  std::string bta = "banner";
  std::string ita = "interstitial";
  std::string android_app_id = "fivedoors";
  std::string android_video_zone = "walkthrough";
  /// `my_VIDEO_ID1` to `my_VIDEO_ID5`: the walkthrough link of each game.
  std::array<std::string, 5> my_VIDEO_ID;
  std::string developer_page_url = "https://example.org/fivedoors/maker";
  std::string privacy_page_url = "https://example.org/fivedoors/privacy";

  /// Switches on the stand-in advert and rating services.
  bool stand_in_services = false;
  /// What to report in place of the real processor and network state.
  std::optional<std::string> processor;
  std::optional<bool> network;
};

}  // namespace fivedoors
