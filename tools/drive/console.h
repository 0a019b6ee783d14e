#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/app.h"
#include "platform/headless_device.h"
#include "tools/players/driver.h"

namespace fivedoors {

/// Carries out the drive tool's commands on a running app. docs/drive.md lists them.
class Console {
 public:
  Console(App& app, HeadlessDevice& device) : driver_(app), device_(device) {}

  /// One line of JSON for one line of command.
  std::string answer(const std::string& line);
  bool finished() const { return finished_; }

 private:
  class Arguments;

  nlohmann::json carryOut(const std::string& verb, Arguments& arguments);
  nlohmann::json state();
  nlohmann::json clips() const;
  nlohmann::json solve(Arguments& arguments);
  void tapByName(const std::string& name);

  Driver driver_;
  HeadlessDevice& device_;
  bool finished_ = false;
};

}  // namespace fivedoors
