/*
 * Holds the options behind the handlers their owners register and routes every read and write
 * through SetOpt, which also splits combined keys and gives "0" for empty values in some groups.
 * Option strings are applied entry by entry through SetOpt. They are read back by calling GetOpt
 * on each key of a source string, so only the keys that string lists come out. Each read of a
 * string also copies the start sound, the sound output and the start picture into the settings
 * store. Resets pick a default string by the play phase and apply it the same way.
 */
#include "options/Opts.h"

#include <array>

#include "cards/PlayPhase.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

// Keys that set two keys at once: the first character of the value goes
// to the key before "/", the last to the key after it.
constexpr std::array<std::string_view, 5> kCombinedKeys{"Shadows/Anim", "Dim/DimFaces", "VA/VF", "Prompt/VI",
                                                        "VP/VC"};
// "VA/VF" set to "YN" sends "Y" to VA and "N" to VF, and reads back as VA's value followed by
// VF's. A one-character value goes to both keys.
constexpr char kCombinedSeparator = '/';

// Seat keys of the computer players, kept in every configuration read.
constexpr std::array<std::string_view, 3> kSeatKeys{"N", "W", "E"};

constexpr const char* kCachedPresetKey = "VarName";
constexpr const char* kMusicKey = "Music";
constexpr const char* kNoValueNumber = "0";

// Settings store places the options keep in step.
constexpr const char* kGameOptionsSection = "Game Options";
constexpr const char* kCustomPresetsKey = "Custom Presets";
constexpr const char* kStartPictureKey = "Startup";
constexpr const char* kSoundsSection = "Sounds";
constexpr const char* kStartSoundKey = "Sound0";
constexpr const char* kSoundOutputKey = "Snd";
constexpr const char* kFirstSoundKey = "s0";
constexpr const char* kSoundOffValue = "-";
constexpr const char* kStartSoundOff = "<off>";
constexpr const char* kSkinSection = "Skin";
constexpr const char* kCurrentSkinKey = "Current";
constexpr const char* kNoSkin = "<none>";

// The tutorial plays with the default look, not the player's.
constexpr const char* kScaleKey = "Scale";
constexpr const char* kPracticeConfirm = "CP:T,";
constexpr const char* kPracticeOff = "CP:N,";
constexpr const char* kSkinDefaultsName = "Gfx";

// In these groups an empty read comes back as "0", even for a key nobody registered.
bool NoValueReadsZero(OptionGroup group) {
  return group == OptionGroup::General || group == OptionGroup::View || group == OptionGroup::Scoring;
}

bool IsCombinedKey(std::string_view key) {
  for (std::string_view combined : kCombinedKeys)
    if (key == combined) return true;
  return false;
}

bool IsSeatKey(std::string_view key) {
  for (std::string_view seat : kSeatKeys)
    if (key == seat) return true;
  return false;
}

// The defaults choose who sits where by personality number ("4("), without
// a name or levels: a reset must not undo the names and levels the player
// gave the personalities, which are kept with them.
std::string SeatsByPersonalityOnly(const std::string& options) {
  std::string replacements;
  for (const OptionEntry& entry : ParseOptionEntries(options)) {
    if (!IsSeatKey(entry.key)) continue;
    const size_t dash = entry.value.rfind('-');
    // Takes the text after the last "-", keeps its leading digits and adds "(": "abc-7xyz" becomes
    // "7(". A value without "-" is read from its start, and one without leading digits gives just
    // "(".
    const std::string levels = dash == std::string::npos ? entry.value : entry.value.substr(dash + 1);
    const size_t digits = levels.find_first_not_of("0123456789");
    replacements += entry.key + ":" + levels.substr(0, digits) + "(,";
  }
  return ReplaceOptsInString(options, replacements);
}

// "Confirm" on by default also turns on conceding points, so the points'
// own default is never what the defaults give: a string of the changed
// settings writes it whatever it holds, or applying that string after the
// defaults would turn it on.
bool IsSetByAnotherDefault(std::string_view key) { return key == "CdPts"; }

std::string WithoutLineBreaks(std::string text) { return ReplaceAll(ReplaceAll(std::move(text), "\r", ""), "\n", ""); }

}  // namespace

clsOpts::clsOpts(SettingsStore& settings, const PlayPhase& phase)
    : m_settings(settings),
      m_phase(phase),
      m_defaults(MakeOptionDefaults()),
      m_lists(MakeOptionLists()),
      m_presets(m_defaults, settings.GetSetting(kGameOptionsSection, kCustomPresetsKey)) {
  // m_defaults is declared before m_presets, so it is built before the presets use it. front()
  // needs at least one built-in preset name.
  m_strCachedPresetName = m_presets.Names(false).front();
  WritePresetLine(m_strCachedPresetName, GetPresetDesc(m_strCachedPresetName));
  // With "VarName" registered, option strings carry and restore the cached preset name like any
  // other key.
  RegisterKey(kCachedPresetKey, {[this](const std::string& name) { m_strCachedPresetName = name; },
                                 [this] { return m_strCachedPresetName; }});
}

void clsOpts::RegisterKey(const std::string& key, OptionHandler handler) { m_handlers[key] = std::move(handler); }

bool clsOpts::IsRegistered(std::string_view key) const { return m_handlers.find(key) != m_handlers.end(); }

std::string clsOpts::SetOpt(const std::string& key, const std::string& value) {
  std::string current;
  if (const auto found = m_handlers.find(key); found != m_handlers.end()) {
    const OptionHandler& handler = found->second;
    // An empty value only reads, which is how GetOpt works. A handler without write makes the key
    // read-only.
    if (!value.empty() && handler.write) handler.write(value);
    if (handler.read) current = handler.read();
  } else if (IsCombinedKey(key)) {
    return SetCombined(key, value);
  }
  if (current.empty() && NoValueReadsZero(GroupOf(key))) current = kNoValueNumber;
  return current;
}

std::string clsOpts::SetCombined(std::string_view key, const std::string& value) {
  const auto slash = key.find(kCombinedSeparator);
  const std::string first(key.substr(0, slash));
  const std::string second(key.substr(slash + 1));
  if (!value.empty()) {
    SetOpt(first, value.substr(0, 1));
    SetOpt(second, value.substr(value.size() - 1));
  }
  return GetOpt(first) + GetOpt(second);
}

bool clsOpts::SetOptsString(const std::string& options) {
  for (const OptionEntry& entry : ParseOptionEntries(options)) SetOpt(entry.key, entry.value);
  // This is a plain text search over the whole string, so "Music" anywhere, in a key or a value,
  // counts.
  return options.find(kMusicKey) != std::string::npos;
}

std::string clsOpts::GetOptsString(const std::string& options, bool defaultsOnly) {
  const std::string source = options.empty() ? m_defaults.All() : options;
  std::string result;
  for (const OptionEntry& entry : ParseOptionEntries(source)) {
    // GetOpt runs each key's read handler; a combined key reads both of its parts.
    const std::string value = GetOpt(entry.key);
    const OptionGroup group = GroupOf(entry.key);
    const bool alwaysWritten = group == OptionGroup::Game || group == OptionGroup::Scoring || IsSeatKey(entry.key) ||
                               IsSetByAnotherDefault(entry.key);
    if (defaultsOnly && !alwaysWritten && value == GetDefaultValue(entry.key)) continue;
    result += entry.key + ":" + value + ",";
  }
  // This runs on every read of a string, including reads from GetCustomOptsString.
  StoreReadSettings();
  return result;
}

void clsOpts::StoreReadSettings() {
  if (IsRegistered(kFirstSoundKey)) {
    const std::string sound = GetOpt(kFirstSoundKey);
    // The "-" that turns the first sound off is stored as "<off>".
    m_settings.SaveSetting(kSoundsSection, kStartSoundKey, sound == kSoundOffValue ? kStartSoundOff : sound);
  }
  if (IsRegistered(kSoundOutputKey)) m_settings.SaveSetting(kSoundsSection, kSoundOutputKey, GetOpt(kSoundOutputKey));
  if (IsRegistered(kStartPictureKey))
    m_settings.SaveSetting(kGameOptionsSection, kStartPictureKey, GetOpt(kStartPictureKey));
}

std::string clsOpts::RemoveDefaultOptsFromString(const std::string& source) const {
  return RemoveOptsIf(source, [this](const OptionEntry& entry) {
    for (OptionGroup group : {OptionGroup::View, OptionGroup::Sound, OptionGroup::Skin, OptionGroup::General}) {
      // FindOptionValue takes the key's last entry in the group's default string. Game, scoring
      // and roster defaults are never compared, so those entries stay.
      const auto fallback = FindOptionValue(m_defaults.Of(group), entry.key);
      if (fallback && *fallback == entry.value) return true;
    }
    return false;
  });
}

ResetOutcome clsOpts::ResetOptions(const std::string& options) {
  ResetOutcome outcome;
  std::string apply;
  // The tutorial branch comes first, so the string passed in is ignored while a tutorial step is
  // set.
  if (m_phase.m_iTutorialStep != 0) {
    // Sound keys and Scale are dropped, so the player's sound and scaling are left as they are.
    // The confirm entry is then switched off.
    apply = RemoveOptsFromString(RemoveOptsFromString(m_defaults.All(), m_defaults.sound), kScaleKey);
    apply = SeatsByPersonalityOnly(ReplaceAll(apply, kPracticeConfirm, kPracticeOff));
    SetCurrentSkinNone();
  } else if (options.empty()) {
    // The held defaults are replaced by freshly made ones before they are applied.
    m_defaults = MakeOptionDefaults();
    apply = SeatsByPersonalityOnly(m_defaults.All());
    outcome.allDefaults = true;
    // The skin is reset to none only after start-up.
    if (m_phase.m_GameState != GameState::Startup) SetCurrentSkinNone();
  } else if (options == kSkinDefaultsName) {
    apply = m_defaults.skin;
  } else {
    // Line breaks are removed so a multi-line string parses as one.
    apply = WithoutLineBreaks(options);
  }
  outcome.namesMusic = SetOptsString(apply);
  return outcome;
}

void clsOpts::SetCurrentSkinNone() { m_settings.SaveSetting(kSkinSection, kCurrentSkinKey, kNoSkin); }

std::string clsOpts::GetCustomOptsString() {
  // The two groups are joined with "," and read with defaultsOnly off, so every game and scoring
  // key is written with its current value.
  return "Custom Online: " + GetOptsString(m_defaults.game + "," + m_defaults.scoring, false);
}

}  // namespace fh
