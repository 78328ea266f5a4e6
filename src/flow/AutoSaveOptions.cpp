// The option section of the automatic saved game, rewritten in place after
// the options changed.
#include <filesystem>
#include <system_error>

#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/SavedGames.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr const char* kSectionStart = "*Opts:";
constexpr const char* kLineEnd = "\r\n";
// The diagnostics line after the section is centred, so it starts with a blank.
constexpr const char* kSectionEnd = "\n ";
constexpr const char* kSeatKeys = ",N:,W:,E:";
// Option lines break after the last "," within this many characters.
constexpr std::size_t kOptionLineBreak = 65;

std::string BreakIntoLines(std::string text) {
  std::string lines;
  while (text.size() > kOptionLineBreak - 1) {
    const std::size_t comma = text.substr(0, kOptionLineBreak).rfind(',');
    const std::size_t cut = comma == std::string::npos ? kOptionLineBreak : comma + 1;
    lines += text.substr(0, cut) + kLineEnd;
    text.erase(0, cut);
  }
  return lines + text;
}

}  // namespace

bool StoreOptionsInAutoSave(Core& core) {
  const std::string path = AutoSavePath(core);
  if (path.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (core.engine->m_iTutorialStep != 0) return false;
    return SaveAutoSavedGame(core).empty();
  }
  clsOpts& opts = *core.opts;
  const std::string nonGame =
      RemoveOptsFromString(opts.GetOptsString("", true), opts.GetGameOpts() + "," + opts.GetScoringOpts() + kSeatKeys);
  std::string text;
  if (!ReadTextFile(path, text)) return false;
  const std::size_t start = text.find(kSectionStart);
  std::size_t end = std::string::npos;
  std::string section;
  if (start != std::string::npos) {
    end = text.find(kSectionEnd, start);
    // The section ends with the line break before the diagnostics line.
    if (end != std::string::npos && end > start && text[end - 1] == '\r') --end;
    section = ReplaceAll(ReplaceAll(text.substr(start, end == std::string::npos ? end : end - start), "\r", ""), "\n", "");
  }
  std::string options = ReplaceOptsInString(opts.GetOptsString("", false), section);
  options = opts.RemoveDefaultOptsFromString(ReplaceOptsInString(options, nonGame));
  if (start != std::string::npos)
    text.replace(start, end == std::string::npos ? std::string::npos : end - start, BreakIntoLines(options));
  // The title keeps its leading blanks (it is centred); the text ends with one line break.
  const std::size_t last = text.find_last_not_of(" \r\n\t");
  return WriteTextFile(path, text.substr(0, last == std::string::npos ? 0 : last + 1) + kLineEnd);
}

}  // namespace fh
