/*
 * Copies a personality's taunt sounds and texts to a new name for every taunt kind. Sounds found
 * by the file search are copied into the Taunts folder under the search's parent folder. Texts are
 * read through GetTauntText in editor mode and written with SaveTauntText, with both key and value
 * quoted.
 */
#include "media/TauntCopies.h"

#include <filesystem>
#include <system_error>

#include "cards/Vocabulary.h"
#include "media/FileSearch.h"
#include "media/SoundManager.h"
#include "media/TauntText.h"
#include "platform/core/Files.h"

namespace fh {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTauntsFolder = "Taunts";
constexpr const char* kTauntSound = ".wav";
// The editor's seat when asking for a personality's taunt text.
constexpr int kEditorSeat = kNone;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

void CopyTaunts(SoundManager& sounds, const std::string& oldName, const std::string& newName) {
  // Equal names, or either name not a plain file name, copy nothing.
  if (oldName == newName || !IsPlainFileName(oldName) || !IsPlainFileName(newName)) return;
  FileSearch& search = sounds.Search();
  // The program's own folder may be closed to writing; the player's is not.
  const fs::path folder = search.ParentFolder() / kTauntsFolder;
  for (int kind = 0; kind < kTauntKinds; ++kind) {
    const std::string suffix = std::to_string(kind) + kTauntSound;
    const std::string sound = search.FindFile("\\" + std::string(kTauntsFolder) + "\\" + oldName + suffix);
    const fs::path copy = folder / (newName + suffix);
    std::error_code ec;
    // An existing copy is never overwritten; errors from creating the folder or copying stay in ec
    // and are ignored.
    if (!sound.empty() && !fs::exists(copy, ec)) {
      fs::create_directories(folder, ec);
      fs::copy_file(sound, copy, ec);
    }
    const std::string text = sounds.GetTauntText(kEditorSeat, kind, oldName);
    // For a new name "X" and kind 2, the key stored is "X2" in quotes.
    if (!text.empty()) sounds.SaveTauntText(Quoted(newName + std::to_string(kind)), Quoted(text));
  }
}

}  // namespace fh
