// Any text as a relative file name to find: the search must not fail, and
// what it finds is an existing file. A name that is not absolute never
// leads out of the program's folders, and names are matched without regard
// to case.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "media/FileSearch.h"
#include "platform/core/HeadlessHost.h"
#include "platform/core/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A small installation: the program's own files, an applied skin and a
// plug-in, and a file beside the program that no search may reach.
struct Installation {
  fs::path root;
  fs::path program;
  fh::HeadlessHost host;
  std::unique_ptr<fh::FileSearch> search;

  Installation() {
    std::string pattern = (fs::temp_directory_path() / "fh-fuzz-find-XXXXXX").string();
    if (mkdtemp(pattern.data())) root = pattern;
    program = root / "program";
    const fs::path common = program / "Common Files";
    for (const fs::path& file :
         {program / "Images" / "BrassFrame.gif", program / "Sounds" / "Boing.wav",
          program / "Faces" / "Online" / "Hugo.gif", program / "SaveGame" / "Five Hundred" / "Game1.txt",
          common / "Skins" / "Skin - Sea" / "Images" / "SeaFrame.gif",
          common / "Skins" / "Skin - Sea" / "Images" / "brassframe.GIF",
          common / "Plugins" / "Cards - Red" / "Images" / "Cards.gif", root / "secret.txt"}) {
      fs::create_directories(file.parent_path());
      std::ofstream(file) << file.filename().string();
    }
    host.MutableFolders().installFolder = program;
    host.Settings().SaveSetting("Skin", "Current", "Skin - Sea");
    search = std::make_unique<fh::FileSearch>(host);
  }
  ~Installation() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Installation& Installed() {
  static Installation installation;
  return installation;
}

std::string WithCase(std::string text, bool upper) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z' && upper) c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z' && !upper) c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool Below(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path inside = fs::weakly_canonical(path, ec).lexically_relative(fs::weakly_canonical(folder, ec));
  return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Installation& installed = Installed();
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string found = installed.search->FindFile(name);
  if (found.empty()) return 0;
  std::error_code ec;
  if (!fs::is_regular_file(found, ec)) __builtin_trap();
  if (fs::path(name).is_absolute()) return 0;
  if (!Below(found, installed.program)) __builtin_trap();
  for (const bool upper : {false, true})
    if (installed.search->FindFile(WithCase(name, upper)).empty()) __builtin_trap();
  return 0;
}
