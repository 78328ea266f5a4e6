#pragma once
// The simulation tool run as its user runs it: the built program with its
// options, its exit status, its output and its log.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchHome.h"

namespace fh::test {

constexpr int kBadUsage = 2;

struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
  std::filesystem::path log;
};

inline std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs the tool with a fixed seed and a log; each argument is quoted for
// the shell.
inline SimRun RunSimTool(const std::vector<std::string>& args) {
  const std::filesystem::path folder = FreshFolder("sim");
  SimRun run;
  run.log = folder / "hands.jsonl";
  std::string command = "'" FH_SIM_BINARY "' --seed 4711 --log '" + run.log.string() + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(folder / "out");
  run.err = Slurp(folder / "err");
  return run;
}

// A few short games.
inline SimRun RunSim(std::vector<std::string> args) {
  args.insert(args.begin(), {"--games", "2"});
  return RunSimTool(args);
}

}  // namespace fh::test
