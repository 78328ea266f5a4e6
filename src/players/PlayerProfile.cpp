// The human's profile: identity keys in settings section "Profile", each the
// player's name followed by a suffix.
#include "platform/core/SettingsStore.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "players/ProgramVersion.h"
#include "rules/Scorecard.h"

namespace fh {

namespace {
constexpr const char* kProfile = "Profile";

// Case-insensitive suffix test; a tail longer than the text is false.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}
}  // namespace

void clsPlayer::LoadProfileInfo(const std::string& name) {
  SettingsStore& store = m_settings;
  std::string who = name;
  // With no name given, the last saved South name is used (default: the current one) and set
  // through SetMyOfflineName, so `who` is the name as shortened or replaced there.
  if (who.empty()) {
    SetMyOfflineName(store.GetSetting("Player options", "South", GetMyOfflineName()));
    who = GetMyOfflineName();
  }
  // A profile counts as stored only when its -Picture key exists; otherwise South gets the
  // defaults and nothing is written.
  if (!store.HasSetting(kProfile, who + "-Picture")) {
    ResetProfileInfo();
    return;
  }

  Position& south = m_seats[kSouth];
  south.rating = store.GetSetting(kProfile, who + "-Rating", "Unrated");
  south.from = store.GetSetting(kProfile, who + "-From");
  south.picture = static_cast<int>(ToLong(store.GetSetting(kProfile, who + "-Picture", "0")));
  south.info = store.GetSetting(kProfile, who + "-Info");
  m_strDescription = store.GetSetting(kProfile, who + "-Description");
  m_iProfileVariation = static_cast<int>(ToLong(store.GetSetting(kProfile, who + "-Variation")));
  m_strSouthPicName = store.GetSetting(kProfile, who + "-PicName", "Jingles");

  // Needs the score card bound. A variation the score card does not know is reset to 0 both in
  // memory and in the settings.
  if (EqualsNoCase(m_scorecard->GetVariationString(m_iProfileVariation), "Unknown variation")) {
    store.SaveSetting(kProfile, who + "-Variation", "0");
    m_iProfileVariation = 0;
  }
  // This placeholder text is not kept as a description.
  if (m_strDescription == "Pinging host...") m_strDescription.clear();
  // A computer player's rating never belongs to a human profile.
  if (EndsWithNoCase(south.rating, "robot")) south.rating = "Unrated";
  // An empty "from" replaces the computer players' marker.
  if (south.from == kRobotland) south.from.clear();
}

// Stores under South's current name and records that name as the last South player for
// LoadProfileInfo.
void clsPlayer::SaveProfileInfo() {
  SettingsStore& store = m_settings;
  const std::string who = GetMyOfflineName();
  const Position& south = m_seats[kSouth];
  store.SaveSetting("Player options", "South", who);
  // "Unrated" is never written, so an earlier stored rating is left in place.
  if (south.rating != "Unrated") store.SaveSetting(kProfile, who + "-Rating", south.rating);
  store.SaveSetting(kProfile, who + "-From", south.from);
  store.SaveSetting(kProfile, who + "-Picture", std::to_string(south.picture));
  store.SaveSetting(kProfile, who + "-Info", south.info);
  store.SaveSetting(kProfile, who + "-Description", m_strDescription);
  store.SaveSetting(kProfile, who + "-Variation", std::to_string(m_iProfileVariation));
  store.SaveSetting(kProfile, who + "-PicName", m_strSouthPicName);
}

// Changes memory only; the name, the picture name and the settings stay as they are.
void clsPlayer::ResetProfileInfo() {
  Position& south = m_seats[kSouth];
  south.rating = "Unrated";
  south.from = "Somewhere out there";
  south.version = ProgramVersion() + " " + kProductCode;
  south.picture = kHumanFace;
  south.info.clear();
  m_strDescription.clear();
  m_iProfileVariation = kDefaultProfileVariation;
}

// In memory only; SaveProfileInfo stores it. The description and variation are left unchanged.
void clsPlayer::SetMyProfileInfo(const std::string& name, const std::string& from, const std::string& info,
                                 const std::string& rating, int picture) {
  SetMyOfflineName(name);
  Position& south = m_seats[kSouth];
  south.from = from;
  south.info = info;
  south.rating = rating;
  south.picture = picture;
}

}  // namespace fh
