#pragma once
// The profiles kept in the settings store: which are known, the checks a new
// profile name passes, and deleting a profile's keys.
//
// A profile is known by its identity keys in section "Profile" (the seat
// register reads and writes them) and counts its games in section
// "Statistics"; every key is the profile's name followed by a suffix.
#include <string>
#include <vector>

namespace fh {

class SettingsStore;

inline constexpr const char* kProfileSection = "Profile";
inline constexpr const char* kStatisticsSection = "Statistics";

// The known profiles: every name with an "-Info" key, the current player
// first (whether known or not), the others in the store's order.
std::vector<std::string> KnownProfiles(const SettingsStore& store, const std::string& current);

// A name typed for a new or another profile, as it is kept: " Monitor",
// "`i`" and double quotes removed, "_" turned into a blank, trimmed.
std::string CleanProfileName(const std::string& typed);

// Why a cleaned name cannot be a profile's ("" when it can): empty, longer
// than a player's name may be, starting with a digit, holding a character
// that is no letter, digit, blank or "-" (the name makes file and key
// names), or differing from a known profile's name in letter case only.
std::string ProfileNameRefusal(const SettingsStore& store, const std::string& current, const std::string& name);

inline constexpr const char* kNameStartsWithDigit = "Sorry, your nickname cannot start with a number.";

// Deletes the profile's identity and game counters (not its tallies against
// the computer opponents); then the same for "<name>[1]" when that profile
// exists too. An empty name does nothing.
void DeleteProfileKeys(SettingsStore& store, const std::string& name);

}  // namespace fh
