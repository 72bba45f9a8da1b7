// Runs one of the project's command-line tools the way a user would, keeping its exit status and
// what it printed.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace harness {

struct ToolRun {
  int status; // the exit status; -1 when the tool did not exit by itself
  std::string output;
};

// `command` is a shell command line; its redirections decide which output is kept.
inline ToolRun RunTool(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  std::array<char, 256> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
  const int s = pclose(pipe);
  return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, output};
}

} // namespace harness
