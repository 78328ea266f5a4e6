// Option strings come from saved games, presets and the settings store: any
// text must apply, read and edit safely.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../options/RuleGame.h"
#include "options/OptionGroups.h"
#include "options/OptionString.h"
#include "options/Opts.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One set of rules for the whole run, its options owning the rule keys.
  static fh::test::RuleGame game;
  fh::clsOpts& opts = game.opts;
  const std::string text(reinterpret_cast<const char*>(data), size);

  opts.SetOptsString(text);
  // One entry read for every entry asked ("" asks for every default).
  const std::string asked = text.empty() ? fh::MakeOptionDefaults().All() : text;
  const std::string read = opts.GetOptsString(text, false);
  Check(fh::ParseOptionEntries(read).size() == fh::ParseOptionEntries(asked).size());
  opts.GetOptsString(text, true);
  // Editing with nothing to replace or remove gives the text back.
  Check(fh::ReplaceOptsInString(text, "") == text);
  Check(fh::RemoveOptsFromString(text, "") == text);
  Check(fh::ParseOptionEntries(fh::RemoveOptsFromString(text, text)).empty());
  opts.RemoveDefaultOptsFromString(text);
  opts.GetDefaultPlus(text);
  opts.GetCurPresetName();
  opts.UpdateGameVarButton(true);
  // Saved and chosen as a preset, then taken away again.
  Check(opts.SavePreset("Fuzz", text, text));
  opts.SetGameToPreset("Fuzz");
  Check(opts.DeletePreset("Fuzz"));
  opts.ResetOptions(text);
  return 0;
}
