// The command line: the arguments that end the program at once, the switch
// arguments, and the handover to a copy that is already running.
#include <iostream>

#include "ai/Bot.h"
#include "app/App.h"
#include "cards/Hand.h"
#include "cards/Vocabulary.h"
#include "flow/StoredOptions.h"
#include "options/Opts.h"
#include "players/Player.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {

bool App::HandleExclusiveArguments() {
  switch (FindExclusiveArgument(m_config.commandLine)) {
    case ExclusiveArgument::kTest: {
      // Proves that the program starts: a hand object can be made.
      {
        ContractSuits contract;
        PlayPhase phase;
        clsHand probe(contract, phase);
      }
      std::error_code ec;
      std::filesystem::remove(m_host->Folders().installFolder / (m_config.exeBaseName + ".test"), ec);
      std::filesystem::remove(StartupLogPath(), ec);
      return true;
    }
    case ExclusiveArgument::kHelp:
      m_host->ShowMessage(SupportedArgumentsText(), kButtonsOk, "");
      return true;
    case ExclusiveArgument::kNone:
      break;
  }
  return false;
}

void App::ProcessCommandLine(const std::string& commandLine) {
  const CommandLineRequest request = ParseCommandLine(commandLine);
  SettingsStore& settings = m_host->Settings();
  for (const CommandLineAction& action : request.actions) {
    switch (action.kind) {
      case CommandLineAction::kReset: {
        if (m_core->opts) m_core->opts->ResetOptions("");
        if (m_core->bot) m_core->bot->ResetPersonalities(false, kNone);
        std::error_code ec;
        std::filesystem::remove(AutoSavePath(StoredPlayerName()), ec);
        // The stored game options stand in for the saved game's option line.
        if (m_core->player)
          settings.DeleteSetting("Game Options", StoredOptionsKey(m_core->player->GetMyOfflineName()));
        m_host->ShowMessage("All game options have now been reset to defaults.", kButtonsOk, "");
        break;
      }
      case CommandLineAction::kName:
        if (m_core->player) {
          m_core->player->SetMyOfflineName(Trim(action.name));
          m_core->player->LoadProfileInfo(m_core->player->GetMyOfflineName());
        }
        break;
      case CommandLineAction::kMusicOff:
        settings.SaveSetting("Sounds", "Music",
                             "-" + (m_host->Folders().installFolder / "midi").string() + "/");
        break;
    }
  }
  const PlaybackSwitches& asked = request.playback;
  for (auto [target, value] : {std::pair{&m_playback.directSound, asked.directSound},
                               std::pair{&m_playback.asyncMci, asked.asyncMci},
                               std::pair{&m_playback.forceSync, asked.forceSync},
                               std::pair{&m_playback.fileOnly, asked.fileOnly}}) {
    if (value) *target = value;
  }
}

void App::TellBeforeWindow(const std::string& text) {
  if (CommandLineHas("test"))
    std::cerr << text << '\n';
  else
    m_host->ShowMessage(text, kButtonsOk, "");
}

void App::ActivatePreviousInstance() {
  // Whether or not the first copy answers, this copy ends; when it does not
  // answer, the user learns why nothing came forward.
  if (m_guard && !m_guard->AskFirstCopyToComeForward())
    TellBeforeWindow(std::string(kProgramTitle) + " is already running but does not answer.");
  m_ended = true;
}

}  // namespace fh
