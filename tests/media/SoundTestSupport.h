#pragma once
// A game with a sound manager over a program folder of its own, and the
// mixed output of the disk audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "media/MediaTestSupport.h"
#include "media/SoundManager.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh::test {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_had)
      setenv(m_name, m_old.c_str(), 1);
    else
      unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() : program(FreshFolder("program")), core(host) {
    host.MutableFolders().installFolder = program;
    fs::create_directories(program / "Sounds");
    for (const char* name : kDefaultSoundFiles)
      fs::copy_file(ArtFolder() / "Sounds" / (std::string(name) + ".wav"), program / "Sounds" / (std::string(name) + ".wav"));
    core.CreateAll();
    sounds = std::make_unique<SoundManager>(core);
    sounds->links.reportProblem = [this](const std::string& line) { problems.push_back(line); };
  }
  ~SoundFixture() override { sounds.reset(); }

  // Whether any buffer or one-shot play sounds now.
  bool Playing() {
    AudioOutput& out = sounds->Output();
    for (int b = 0; b < AudioOutput::kBuffers; ++b)
      if (out.IsBufferPlaying(b)) return true;
    for (int c = 0; c < AudioOutput::kOneShotChannels; ++c)
      if (out.IsOneShotPlaying(AudioOutput::kBuffers + c)) return true;
    return false;
  }
  // Waits (really: the mixer plays in real time) until nothing plays any
  // more; the bound is far above the longest sound, for a loaded machine.
  void WaitForSilence() {
    for (int i = 0; i < kWaitSteps && Playing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
  }

  static constexpr int kWaitSteps = 1500;
  static constexpr int kStepMs = 20;

  fs::path program;
  HeadlessHost host;
  Core core;
  std::unique_ptr<SoundManager> sounds;
  std::vector<std::string> problems;
};

// The bytes the disk driver wrote.
inline std::string ReadOutput(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool HasSound(const std::string& output) {
  return output.find_first_not_of('\0') != std::string::npos;
}

}  // namespace fh::test
