/*
 * Keeps the profile bookkeeping over the settings store. KnownProfiles lists the names behind the
 * "-Info" keys of section Profile. CleanProfileName and ProfileNameRefusal turn typed text into a
 * name and check it against those names. DeleteProfileKeys removes a profile's keys from both
 * sections. Every key is a profile name plus a suffix, so each step builds its keys by joining the
 * two, and a deletion runs DeleteKeysOf for the name and again for its "[1]" profile when that one
 * has a "-Rating" key.
 */
#include "players/Profiles.h"

#include <algorithm>
#include <cctype>

#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"

namespace fh {

namespace {

constexpr const char* kInfoSuffix = "-Info";

constexpr const char* kIdentitySuffixes[] = {"-From", "-Picture", "-Info", "-Description", "-Variation", "-PicName"};
// The counters a reset clears; tallies against other personalities stay.
constexpr const char* kCounterSuffixes[] = {
    "-Wins",     "-Losses",   "-Hands",    "-Games",     "-GamesPlayed", "-MultiWins", "-MultiLosses",
    "-WonTo2",   "-WonTo3",   "-WonTo4",   "-LossTo3",   "-GoAlone",     "-IMarched",  "-IMade",
    "-IEuchred", "-TMarched", "-TMade",    "-TEuchred",  "-IBidsTaken"};

// A second profile of the same player, kept under the name with "[1]".
constexpr const char* kSecondProfile = "[1]";

// Deletes each listed suffix's key under the exact name given; DeleteProfileKeys trims the name
// before calling.
void DeleteKeysOf(SettingsStore& store, const std::string& name) {
  for (const char* suffix : kIdentitySuffixes) store.DeleteSetting(kProfileSection, name + suffix);
  for (const char* suffix : kCounterSuffixes) store.DeleteSetting(kStatisticsSection, name + suffix);
}

// The cast to unsigned char keeps std::isalnum defined for bytes above 127.
bool NameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
}

}  // namespace

// Starting with current puts it first even when it has no "-Info" key, and the find check keeps
// every name once. Example: keys "Ann-Info", "Bob-Info" and "Ann-Rating" with current "Ann" give
// {"Ann", "Bob"}.
std::vector<std::string> KnownProfiles(const SettingsStore& store, const std::string& current) {
  std::vector<std::string> names{current};
  for (const auto& [key, value] : store.GetAllSettings(kProfileSection)) {
    const size_t at = key.find(kInfoSuffix);
    if (at == std::string::npos) continue;
    const std::string name = key.substr(0, at);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

std::string CleanProfileName(const std::string& typed) {
  // The replacements run in this order and Trim comes last, so blanks made from underscores at
  // either end are removed: "_Ann Monitor_" becomes "_Ann_", then " Ann ", then "Ann".
  std::string name = ReplaceAll(typed, " Monitor", "");
  name = ReplaceAll(name, "`i`", "");
  name = ReplaceAll(name, "\"", "");
  name = ReplaceAll(name, "_", " ");
  return Trim(name);
}

// The first failing check's message wins, so a name that is both too long and starts with a digit
// reports the digit. The empty check comes first because name[0] is read next.
std::string ProfileNameRefusal(const SettingsStore& store, const std::string& current, const std::string& name) {
  if (name.empty()) return "Please enter your player name before continuing.";
  if (std::isdigit(static_cast<unsigned char>(name[0]))) return kNameStartsWithDigit;
  if (name.size() > static_cast<size_t>(clsPlayer::kNameLength))
    return "Sorry, a player name can have at most " + std::to_string(clsPlayer::kNameLength) + " characters.";
  if (!std::all_of(name.begin(), name.end(), NameCharacter))
    return "Sorry, a player name can only hold letters, digits, blanks and \"-\".";
  // An exact match passes, so choosing an existing profile is allowed. Only a case-only difference
  // from a known name, current included, is refused.
  for (const std::string& known : KnownProfiles(store, current))
    if (known != name && EqualsNoCase(known, name))
      return "Sorry, the name " + name + " differs from the player " + known +
             " only in capital letters.  Please choose " + known + " or another name.";
  return "";
}

void DeleteProfileKeys(SettingsStore& store, const std::string& name) {
  // Trimmed so a name with stray blanks deletes the same keys; an all-blank name trims to empty
  // and deletes nothing.
  const std::string who = Trim(name);
  if (who.empty()) return;
  DeleteKeysOf(store, who);
  const std::string second = who + kSecondProfile;
  const std::string rating = store.GetSetting(kProfileSection, second + "-Rating", "<none>");
  if (rating != "<none>") DeleteKeysOf(store, second);
}

}  // namespace fh
