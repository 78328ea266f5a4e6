/*
 * Makes one temporary home folder per test program on the first call to ScratchHome, and points
 * HOME and four XDG variables into it. The function-local static's destructor runs at program
 * exit; it restores owner permissions throughout the tree, then removes it. FreshFolder hands out
 * numbered subfolders of that home.
 */
#include "support/ScratchHome.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fh::test {
namespace fs = std::filesystem;

namespace {
struct Home {
  fs::path path;
  Home() {
    std::string pattern = (fs::temp_directory_path() / "fh-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
    setenv("HOME", path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (path / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (path / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (path / "runtime").c_str(), 1);
    fs::create_directories(path / "runtime");
    // The runtime folder gets owner-only permissions, replacing any others, as XDG expects of its
    // runtime directory.
    fs::permissions(path / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~Home() {
    std::error_code ec;
    // Tests may leave read-only files behind; make them removable first.
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
};
}  // namespace

const fs::path& ScratchHome() {
  static Home home;
  return home.path;
}

fs::path FreshFolder(const std::string& name) {
  // Numbers keep names unique within a run: FreshFolder("games") twice gives games-1, then
  // games-2.
  static int counter = 0;
  fs::path folder = ScratchHome() / (name + "-" + std::to_string(++counter));
  fs::create_directories(folder);
  return folder;
}

}  // namespace fh::test
