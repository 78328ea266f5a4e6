#pragma once
// The options: every setting read and written as text under a short key,
// whole configurations as option strings ("key:value,key:value"), the
// default strings of the six groups, the option lists of the settings
// dialog, and the rule presets.
//
// The objects that own settings register their keys here; the options
// never reach into them on their own. A key nobody registered reads as a
// key without a value and setting it changes nothing.
#include <map>
#include <string>
#include <string_view>

#include "options/OptionDescriptors.h"
#include "options/OptionGroups.h"
#include "options/OptionHandler.h"
#include "options/OptionString.h"
#include "options/Presets.h"

namespace fh {

class SettingsStore;
struct PlayPhase;

// What a reset did that its caller acts on.
struct ResetOutcome {
  // All defaults were restored (the reset from the menu then also gives
  // the human the picture of Jingles).
  bool allDefaults = false;
  // The applied string names the music folder (reload the sounds when
  // past start-up).
  bool namesMusic = false;
};

class clsOpts {
 public:
  // The custom presets are read from the settings store now; the phase
  // tells whether the tutorial runs and whether start-up is under way.
  clsOpts(SettingsStore& settings, const PlayPhase& phase);
  clsOpts(const clsOpts&) = delete;
  clsOpts& operator=(const clsOpts&) = delete;

  // The owner of a key hands over how to set and read it; a later
  // registration of the same key replaces the earlier one.
  void RegisterKey(const std::string& key, OptionHandler handler);
  bool IsRegistered(std::string_view key) const;

  // ---- One key ----
  // Applies a value that is not empty, then gives the current value.
  std::string SetOpt(const std::string& key, const std::string& value);
  std::string GetOpt(const std::string& key) { return SetOpt(key, ""); }

  // ---- Option strings ----
  // Applies every entry from left to right; true when the string names the
  // music folder (the sounds are reloaded then, once start-up is over).
  bool SetOptsString(const std::string& options);
  // The current value of every key of the string ("" = all defaults), each
  // as key, ":", value, ",". With defaultsOnly a key at its default is left
  // out, except the game and scoring keys and the seat keys N, W, E.
  std::string GetOptsString(const std::string& options, bool defaultsOnly);
  std::string GetDefaultValue(const std::string& key) const { return m_defaults.DefaultValue(key); }
  std::string GetDefaultPlus(const std::string& options) const { return DefaultPlus(m_defaults, options); }
  // The source without the entries at the default of the general, skin,
  // sound or view group.
  std::string RemoveDefaultOptsFromString(const std::string& source) const;
  // "" restores every default, "Gfx" the skin defaults; any other string is
  // applied as it is. During the tutorial the defaults apply, without the
  // sounds and the scaling. The default seats are applied by personality
  // number alone ("N:4("), so the names and levels the player gave the
  // personalities stay.
  ResetOutcome ResetOptions(const std::string& options);

  const std::string& GetGameOpts() const { return m_defaults.game; }
  const std::string& GetScoringOpts() const { return m_defaults.scoring; }
  const std::string& GetGenOpts() const { return m_defaults.general; }
  const std::string& GetSoundOpts() const { return m_defaults.sound; }
  const std::string& GetMiscOpts() const { return m_defaults.view; }
  const std::string& GetSkinRestoreOpts() const { return m_defaults.skinRestore; }
  const std::string& GetPlayerOpts() const { return m_defaults.roster; }
  // "Custom Online: " and the current game and scoring values.
  std::string GetCustomOptsString();

  // A descriptor of an option list (OptionDescriptors.h).
  std::string GetOptions(std::string_view listName, int slot) const { return m_lists.Descriptor(listName, slot); }

  // ---- Presets (OptsPresets.cpp) ----
  // False for a built-in name (or a name that is empty once cleaned).
  bool SavePreset(const std::string& name, const std::string& description, const std::string& options);
  // Removes a custom preset; false for a built-in or unknown name.
  bool DeletePreset(const std::string& name);
  // A grave accent, then every name followed by a grave accent.
  std::string GetPresetNames(bool includeCustom) const;
  std::string GetPresetOpts(const std::string& name) const;
  std::string GetPresetDesc(const std::string& name);
  std::string GetNextPresetName(const std::string& name) const;
  // The preset the current rules match (now cached), or "".
  std::string GetCurPresetName();
  void SetGameToPreset(const std::string& name);
  std::string GenerateDefaultPresetName();
  // Game end score, "p " and the variation ("500p Aus").
  std::string GenerateDefaultPresetDesc();
  // Writes the preset line of the game list and applies its preset, the
  // next one with toggle. False when the name has no preset: the caller
  // then takes the rules from the dialog.
  bool UpdateGameVarButton(bool toggle);

  std::string m_strCachedPresetName;

 private:
  OptionGroup GroupOf(std::string_view key) const { return m_defaults.GroupOf(key); }
  std::string SetCombined(std::string_view key, const std::string& value);
  // Keeps the start sound, the sound output and the start picture in the
  // settings store in step with the options read.
  void StoreReadSettings();
  void SetCurrentSkinNone();
  void StorePresets();
  void WritePresetLine(const std::string& name, const std::string& description);

  SettingsStore& m_settings;
  const PlayPhase& m_phase;
  OptionDefaults m_defaults;
  OptionLists m_lists;
  PresetBook m_presets;
  std::map<std::string, OptionHandler, std::less<>> m_handlers;
};

}  // namespace fh
