/*
 * Turns the program's arguments into one raw line, then reads that line's switches into game
 * actions and sound playback settings. ParseCommandLine goes through the tokens once, from left to
 * right. FindExclusiveArgument looks only at the start of the line. The two text functions give
 * the help shown in a message box and the usage printed on standard output.
 */
#include "app/CommandLine.h"

#include "platform/core/TextUtil.h"

namespace fh {

// Arguments are joined with no quoting, so an argument that holds a blank splits into several
// tokens when ParseCommandLine reads the line. No arguments give an empty line.
std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

CommandLineRequest ParseCommandLine(const std::string& commandLine) {
  CommandLineRequest request;
  // Every "-" and "+" in the line becomes "/", not only the first character of a switch, so the
  // later checks only need to look for "/".
  std::string line = ReplaceAll(ReplaceAll(commandLine, "-", "/"), "+", "/");
  const std::vector<std::string> tokens = Split(line, ' ');
  PlaybackSwitches& sound = request.playback;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // Only the comparison is done in lower case; a name is still taken from the token as it was
    // written, so it keeps its case.
    const std::string token = ToLower(tokens[i]);
    if (token == "/reset") {
      request.actions.push_back({CommandLineAction::kReset, ""});
    } else if (token == "/name" || token == "/nick" || token == "/n") {
      // The first word is always taken; the name ends before the next word
      // that holds a switch character.
      if (i + 1 >= tokens.size() || tokens[i + 1].starts_with('/')) continue;
      std::string name = tokens[++i];
      // A following word ends the name if it holds a "/" anywhere. For example, "/name Anne Marie
      // /nosound" gives the name "Anne Marie", and "/nosound" is then read as its own switch.
      while (i + 1 < tokens.size() && tokens[i + 1].find('/') == std::string::npos)
        name += " " + tokens[++i];
      // Blanks alone are no name.
      if (!Trim(name).empty()) request.actions.push_back({CommandLineAction::kName, name});
    } else if (token == "/nosound") {
      // Switches are applied in order, so a later one overrides an earlier one: "/dx /nosound"
      // leaves directSound false.
      sound.directSound = false;
    } else if (token == "/nomci") {
      sound.asyncMci = false;
      // This switch also records a kMusicOff action. A later "/nodx" sets asyncMci back to true,
      // but the recorded action stays.
      request.actions.push_back({CommandLineAction::kMusicOff, ""});
    } else if (token == "/syncplay") {
      sound.forceSync = true;
      // "/syncplay" turns off the other three playback modes. "/fileplay" below does the same for
      // its own mode.
      sound.asyncMci = sound.directSound = sound.fileOnly = false;
    } else if (token == "/fileplay") {
      sound.fileOnly = true;
      sound.forceSync = sound.asyncMci = sound.directSound = false;
    } else if (token == "/directsound" || token == "/dx") {
      sound.directSound = true;
    } else if (token == "/nodirectsound" || token == "/nodx") {
      sound.directSound = false;
      // Turning off directSound here turns asynchronous MCI playback back on.
      sound.asyncMci = true;
    }
    // "/multiple", "/test" and anything else: handled elsewhere or ignored.
  }
  return request;
}

ExclusiveArgument FindExclusiveArgument(const std::string& commandLine) {
  // Only the very start of the raw line is checked, with no change of case. A "/test" later in the
  // line does not match here.
  if (commandLine.starts_with("/test")) return ExclusiveArgument::kTest;
  if (commandLine.starts_with("/help") || commandLine.starts_with("-help"))
    return ExclusiveArgument::kHelp;
  return ExclusiveArgument::kNone;
}

std::string SupportedArgumentsText() {
  // "\r\n" ends the heading line of the message-box text.
  return "Supported command-line arguments: \r\n"
         "/reset, /name [name], /nosound, /nodx, /nomci, /syncplay, /fileplay, /tutorial, "
         "/multiple, /test";
}

std::string UsageText(const std::string& programName) {
  return "Usage: " + programName + " [switches]\n"
         "Five Hundred, the card game: you (South) against three computer players.\n"
         "\n"
         "Switches begin with \"/\", \"-\" or \"+\" (\"-nosound\" is \"/nosound\"):\n"
         "  /reset          reset all game options and personalities to their defaults\n"
         "  /name NAME      play as NAME (several words up to the next switch)\n"
         "  /nosound        no startup sound; sounds start switched off\n"
         "  /nodx           play sounds without the mixer's buffered playback\n"
         "  /nomci          no music\n"
         "  /syncplay       play sounds synchronously only\n"
         "  /fileplay       play sounds from files only\n"
         "  /tutorial       skip the main menu at startup\n"
         "  /noreset        keep the options instead of resetting them at startup\n"
         "  /nopics         start without loading the table pictures\n"
         "  /multiple       allow a second running copy\n"
         "  /test           start and end at once (proves that the program starts)\n"
         "  /help           show this list in a message box\n"
         "  --help          show this text\n"
         "  --version       show the version\n";
}

}  // namespace fh
