#pragma once
// The program's command line.
//
// Switches begin with "/"; "-" and "+" work the same, so "-nosound" and
// "+nosound" are "/nosound". The name switch takes the words after it up to
// the next switch.
#include <optional>
#include <string>
#include <vector>

namespace fh {

// The sound playback switches a command line asks for; a switch it does not
// mention is left as it is.
struct PlaybackSwitches {
  std::optional<bool> directSound;
  std::optional<bool> asyncMci;
  std::optional<bool> forceSync;
  std::optional<bool> fileOnly;
};

// A switch that acts on the game, in the order the command line gives them.
struct CommandLineAction {
  enum Kind { kReset, kName, kMusicOff };
  Kind kind;
  // The player name of "/name", "/nick" or "/n".
  std::string name;
  bool operator==(const CommandLineAction&) const = default;
};

struct CommandLineRequest {
  std::vector<CommandLineAction> actions;
  PlaybackSwitches playback;
};

// The raw command line of a run: the arguments joined with single blanks.
std::string JoinArguments(const std::vector<std::string>& arguments);

// Reads the switch tokens of a raw command line.
CommandLineRequest ParseCommandLine(const std::string& commandLine);

// Which argument ends the program at once.
enum class ExclusiveArgument { kNone, kTest, kHelp };
ExclusiveArgument FindExclusiveArgument(const std::string& commandLine);

// The text of the "/help" message.
std::string SupportedArgumentsText();

// The text `--help` prints on standard output.
std::string UsageText(const std::string& programName);

}  // namespace fh
