#pragma once
// Helpers of the download tests: the application, a host that pumps Qt
// events on a real clock and answers questions from a script, a display that
// records progress, and files with known contents.
#include <QApplication>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "net/DownloadDisplay.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/qt/QtHost.h"
#include "support/QtTestApplication.h"
#include "support/ScratchHome.h"

namespace fh::test {

// The progress window needs a widget application for the whole run.
inline auto* const kNetApplication =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication<QApplication>("test_net"));

// The program's host with its folders in a scratch folder; questions are
// answered from `answers` (No when it runs out) and recorded.
class ScriptedQtHost : public QtHost {
 public:
  explicit ScriptedQtHost(const std::filesystem::path& folder)
      : QtHost(std::make_unique<MemorySettingsStore>(), FoldersIn(folder)) {}

  int ShowMessage(const std::string& text, int /*buttons*/, const std::string& /*caption*/) override {
    messages.push_back(text);
    if (answers.empty()) return kAnswerNo;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // Nothing is opened under test: the request is recorded.
  void OpenDocument(const std::string& fileOrAddress) override { opened.push_back(fileOrAddress); }

  std::deque<int> answers;
  std::vector<std::string> messages;
  std::vector<std::string> opened;

 private:
  static Paths FoldersIn(const std::filesystem::path& folder) {
    Paths paths;
    paths.installFolder = folder;
    paths.userDataFolder = folder;
    return paths;
  }
};

// A display that is shown. It gives a silent server no practical limit
// until the first progress, and `timeoutMs` after it, so that a test of a
// stall does not depend on how fast the first bytes come.
class RecordingDisplay : public DownloadDisplay {
 public:
  explicit RecordingDisplay(int timeoutMs = kNoPracticalLimitMs) : m_timeout(timeoutMs) {}
  bool IsShown() const override { return true; }
  int TimeoutMs() const override { return reports > 0 ? m_timeout : kNoPracticalLimitMs; }
  void StartCounterAt(long long bytes) override { startedAt = bytes; }
  void ShowProgress(long long received, long long expected) override {
    lastReceived = received;
    lastExpected = expected;
    ++reports;
  }

  long long startedAt = -1;
  long long lastReceived = -1;
  long long lastExpected = -1;
  int reports = 0;

 private:
  int m_timeout;
};

// Bytes that differ from position to position, so that a piece written at
// the wrong place shows.
inline std::string PatternBytes(std::size_t size, unsigned seed = 7) {
  std::string bytes(size, '\0');
  unsigned value = seed;
  for (char& c : bytes) {
    value = value * 1103515245u + 12345u;
    c = static_cast<char>(value >> 16);
  }
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace fh::test
