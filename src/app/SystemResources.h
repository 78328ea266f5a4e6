#pragma once
// The check at startup that this machine can run the game: enough memory,
// and the core pictures where the program looks for them. It tells the user
// what is wrong through the host and says whether the start may go on.
#include <cstdint>
#include <string>

#include "platform/core/Host.h"

namespace fh {

// Memory as the check counts it, in kilobytes.
struct MemoryKb {
  std::uint64_t physical = 0;
  // Free swap space and free physical memory together.
  std::uint64_t free = 0;
};
MemoryKb CountMemoryKb(const MemoryFigures& figures);

// A machine with at most this much physical memory is warned, once.
inline constexpr std::uint64_t kLowPhysicalKb = 33000;
// Less free memory than this ends the program.
inline constexpr std::uint64_t kLeastFreeKb = 5000;

// The picture without which the program cannot draw its frames.
inline constexpr const char* kCoreImage = "BrassFrame.gif";
// Where a new copy of the program can be had, unless the settings name
// another place (application root, "DownloadPage").
inline constexpr const char* kDefaultDownloadPage = "https://fivehundred.example.org/download";

// The memory and core-image checks, then the per-user folders the game
// writes to are made. False when the program must end (the user was told
// why); a low-memory warning lets it go on.
bool CheckSystemResources(Host& host, const std::string& exeBaseName);

}  // namespace fh
