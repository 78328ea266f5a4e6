#pragma once
// What the download client tells the progress display that is open while a
// transfer runs, and how long that display lets a silent server keep it.
#include <string>

namespace fh {

// No practical limit: a display with a Cancel button leaves it to the user.
inline constexpr int kNoPracticalLimitMs = 9'999'999;
// The plug-in manager gives a silent server this long.
inline constexpr int kPluginManagerTimeoutMs = 10'000;

class DownloadDisplay {
 public:
  virtual ~DownloadDisplay() = default;
  // Progress goes only to a display that is shown.
  virtual bool IsShown() const = 0;
  // How long a transfer may go without a byte arriving while it is shown.
  virtual int TimeoutMs() const = 0;
  // A transfer resumes with `bytes` already on disk (0 when it starts over).
  virtual void StartCounterAt(long long bytes) = 0;
  // `received` of `expected` bytes are on disk.
  virtual void ShowProgress(long long received, long long expected) = 0;
};

// The percentage of `received` in `expected`, rounded to a whole number and
// written "##0%": "0%", "42%", "100%".
std::string FormatPercent(long long received, long long expected);

}  // namespace fh
