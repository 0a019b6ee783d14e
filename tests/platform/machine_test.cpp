/*
 * Checks the processor's name as it is shown and the list of network interfaces, which is compared
 * with the system's own table and skipped where there is none.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fivedoors {
namespace {

TEST(Machine, EveryArmIsCalledArm) {
  for (const char* arm : {"armv7l", "aarch64", "arm64"}) EXPECT_EQ(machine::processorName(arm), "ARM");
  EXPECT_EQ(machine::processorName("x86_64"), "x86_64");
}

TEST(Machine, ListsTheKernelsInterfacesButNotLoopback) {
  std::ifstream table("/proc/net/dev");
  if (!table) GTEST_SKIP() << "this system has no table to compare with";
  std::set<std::string> expected;
  for (std::string line; std::getline(table, line);) {
    // Names are padded on the left and end at a colon: "  eth0: 12" gives eth0. Lines without a
    // colon are headings.
    const auto first = line.find_first_not_of(' ');
    if (const auto colon = line.find(':'); colon != line.npos)
      expected.insert(line.substr(first, colon - first));
  }
  expected.erase("lo");

  std::set<std::string> listed;
  for (const NetworkInterface& interface : machine::networkInterfaces()) listed.insert(interface.name);
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace fivedoors
