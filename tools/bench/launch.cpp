#include "tools/bench/launch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <string>

#include "tools/bench/measure.h"

namespace fivedoors::bench {
namespace {

// Its most resident memory, read while it runs. What the kernel reports once it has ended adds up counts
// that it keeps for each processor apart, and may be megabytes short.
double peakMegabytesOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:"))
      return std::stod(line.substr(line.find_first_of("0123456789"))) * 1024 / kMegabyte;
  }
  throw std::runtime_error("cannot read the memory of process " + std::to_string(process));
}

}  // namespace

Launch launch(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::array<int, 2> log{};
  if (pipe(log.data()) != 0) throw std::runtime_error("cannot make a pipe");

  pid_t child = 0;
  std::string said;
  const double time = timeOf([&] {
    child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + command[0]);
    if (child == 0) {
      dup2(log[1], STDERR_FILENO);
      execv(arguments[0], arguments.data());
      _exit(1);
    }
    close(log[1]);
    std::array<char, 4096> buffer{};
    while (said.find("first picture") == std::string::npos) {
      const ssize_t count = read(log[0], buffer.data(), buffer.size());
      if (count <= 0) throw std::runtime_error(command[0] + " showed no picture: " + said);
      said.append(buffer.data(), count);
    }
  });

  const double megabytes = peakMegabytesOf(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  close(log[0]);
  return {time, megabytes};
}

}  // namespace fivedoors::bench
