#pragma once
// Where the program's own data lies: beside the program in a build tree, or
// in the share folder of the prefix it was installed into.
#include <QIcon>
#include <filesystem>

namespace fh {

struct ProgramData {
  std::filesystem::path folder;
  bool installed = false;
};

// `relativeInstallFolder` is where an install puts the data, seen from the
// folder of the executable (for example "../share/fivehundred"). A build tree
// holds the painted pictures beside the program and wins over an install.
ProgramData FindProgramData(const std::filesystem::path& programFolder,
                            const std::filesystem::path& relativeInstallFolder);

// The program's icon from its data folder (empty when the picture is missing).
QIcon ProgramIcon(const std::filesystem::path& dataFolder);

}  // namespace fh
