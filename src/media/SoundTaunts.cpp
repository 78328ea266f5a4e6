// Taunts: a computer player's remark after a trick, as a sound file of its
// own or as a text shown by its face.
#include "ai/Bot.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "media/FileSearch.h"
#include "media/SoundManager.h"
#include "media/TauntText.h"
#include "platform/core/Files.h"
#include "players/Player.h"
#include "records/KeyFile.h"

namespace fh {

namespace {
constexpr const char* kTauntsFolder = "\\Taunts\\";
constexpr int kLastSeat = 3;
constexpr int kEditorSeat = kNone;  // the personality editor asks for South
// A misere call without a taunt sound of its own plays the misere slot.
constexpr int kMisereSlot = 17;
}  // namespace

std::string SoundManager::TauntSoundFile(int seat, int kind) {
  if (!m_core.player || seat < 0 || seat > kLastSeat) return {};
  const std::string suffix = std::to_string(kind) + ".wav";
  std::string file = m_search.FindFile(kTauntsFolder + m_core.player->GetName(seat) + suffix);
  // A renamed player still speaks with its personality's voice.
  if (file.empty() && m_core.bot) {
    const std::string personality = m_core.bot->GetName(m_core.player->GetStyle(seat));
    if (!personality.empty()) file = m_search.FindFile(kTauntsFolder + personality + suffix);
  }
  return file;
}

std::string SoundManager::GetTauntText(int seat, int kind, const std::string& playerName) {
  const bool editor = seat == kEditorSeat;
  if (editor) seat = kSouth;
  if (!m_core.player || seat < 0 || seat > kLastSeat) return {};
  const std::string personality = m_core.bot ? m_core.bot->GetName(m_core.player->GetStyle(seat)) : std::string();
  const std::string name = playerName.empty() ? personality : playerName;
  if (m_core.player->m_fltTauntFrequency <= 0 && !editor) return {};
  const std::string file = m_search.FindFile(kTauntsFolder + m_strTauntTxtFileName);
  if (file.empty()) return {};
  const std::string kindText = std::to_string(kind);
  std::string text = ReadKeyValue(file, name + kindText);
  if (text.empty() && !personality.empty()) text = ReadKeyValue(file, personality + kindText);
  return text;
}

bool SoundManager::SaveTauntText(const std::string& key, const std::string& text) {
  std::string file = m_search.FindFile(kTauntsFolder + m_strTauntTxtFileName);
  // Without a taunt file of its own the player starts one where it may write.
  if (file.empty()) {
    const std::filesystem::path folder = m_core.host.Folders().WritableFolder() / "Taunts";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file = (folder / m_strTauntTxtFileName).string();
  }
  std::string content;
  ReadTextFile(file, content);
  return WriteTextFile(file, SetTauntLine(content, key, text));
}

void SoundManager::ShowTaunt(int kind, int seat) {
  if (!m_core.engine || !m_core.player) return;
  clsEngine& engine = *m_core.engine;
  if (Minimized() || engine.m_flgReplayToRound || engine.m_flgPlayout || engine.m_flgPlayoutGame || seat < 0 || seat > kLastSeat) return;
  clsPlayer& players = *m_core.player;
  players.m_iPosTaunting = seat;
  if (seat != kSouth && links.refreshView) links.refreshView();
  const std::string file = TauntSoundFile(seat, kind);
  const bool audible = m_output.IsOpen() && (m_flgWindowLoaded ? m_flgSoundsOn : PlayerSwitch("-SoundOn"));
  if (file.empty() && kind == kTauntMisereCall) PlaySoundEvent(kMisereSlot);
  if (!file.empty() && audible) {
    PlayFileSync(file);
  } else {
    const std::string text = GetTauntText(seat, kind, players.GetName(seat));
    if (!text.empty() && seat != kSouth && links.showTauntLabel) {
      links.showTauntLabel(WrapTauntText(text), seat);
      Pause(TauntSeconds(engine.m_sngDelaySecs, text.size()));
      links.showTauntLabel("", seat);
    }
  }
  players.m_iPosTaunting = kNone;
  if (seat != kSouth && links.refreshView) links.refreshView();
}

}  // namespace fh
