#pragma once
// A scratch home folder for the whole test run: HOME and the XDG folders point
// into it, so no test reads or writes the real user's settings or files.
#include <filesystem>

namespace fh::test {

// Created on first use, removed when the test program ends.
const std::filesystem::path& ScratchHome();
// A fresh, empty folder under the scratch home.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace fh::test
