/*
 * Finds the sound module, opens it with the dynamic loader and builds an audio device through the
 * factory the module exports. The candidate list decides where to look. The first candidate that
 * exists as a regular file settles the outcome: if that file will not open, or has no entry point,
 * the search fails at once without trying the next candidate.
 */
#include "media/SoundModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fh {

namespace fs = std::filesystem;

namespace {

// Where the module is looked for, in order.
std::vector<fs::path> SoundModuleCandidates() {
  // A set, non-empty variable becomes the only candidate, even when it names no file.
  if (const char* named = std::getenv(kSoundModuleVariable); named && *named) return {named};
  std::error_code ec;
  // The running program's path comes from /proc/self/exe; if it cannot be read, no candidate is
  // tried and the "not found" reason is given.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return {};
  return {programFolder / FH_SOUND_MODULE_FILE,
          (programFolder / FH_RELATIVE_SOUND_MODULE_DIR / FH_SOUND_MODULE_FILE).lexically_normal()};
}

}  // namespace

std::unique_ptr<AudioDevice> LoadSoundModule(std::string& failure) {
  const std::vector<fs::path> candidates = SoundModuleCandidates();
  std::error_code ec;
  for (const fs::path& candidate : candidates) {
    if (!fs::is_regular_file(candidate, ec)) continue;
    // RTLD_NODELETE keeps the module mapped even if its handle is ever closed.
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
      failure = "the sound module could not be loaded: " + std::string(dlerror());
      return nullptr;
    }
    const auto make = reinterpret_cast<MakeAudioDevice>(dlsym(module, kMakeAudioDeviceEntry));
    if (!make) {
      failure = "the sound module " + candidate.string() + " has no entry point";
      return nullptr;
    }
    return std::unique_ptr<AudioDevice>(make());
  }
  failure = "the sound module " + std::string(FH_SOUND_MODULE_FILE) + " was not found";
  return nullptr;
}

}  // namespace fh
