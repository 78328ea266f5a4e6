/*
 * Holds the default option string of each group and answers which group a key belongs to and what
 * its default value is. The general default is assembled around the roster string, so the seat
 * entries sit inside it, and the skin default and skinRestore share one picture list. GroupOf
 * searches the non-game groups in a fixed order, and DefaultValue looks the key up in the joined
 * string of all groups.
 */
#include "options/OptionGroups.h"

#include <array>

#include "options/OptionString.h"
#include "platform/core/TextUtil.h"

namespace fh {
namespace {

constexpr const char* kGameDefaults =
    "*Opts:,Players:4,Team:Y,GameVar:Aus,Am:N,Aus:Y,Bid:Y,CDj:42+1,CD:42,CH:10,FH:N,SD:N,S:Y,Ink:N,NT:Y,L:N,"
    "M7:N,M:Y,O8:N,OM:Y,DJ:Never,RB:N,BM:3S,Jk:1,JkSuit:-2,Redeal:None,RRd:Slams";
constexpr const char* kScoringDefaults = "MSD:490,PFT:10,PtOM:500,Neg:-500,SB:250,MWC:Y,8S:N,Hands:0";
constexpr const char* kRosterDefaults = "N:Hugo-4(S1M2P2A1),W:Yvette-3(S1M1P0A2),E:Bettina-2(S1M2P1A0)";
constexpr const char* kGeneralBeforeRoster = "D:2,Menu:Y,";
constexpr const char* kGeneralAfterRoster =
    ",De:100,Hlp:4,AP:0,Dl:2,CP:F,SH:N,SortAlgo:H,AT:25,CdPts:N,CT:Y,Confirm:Y,PN:N,HL:Y,PA:Y,NGS:N,"
    "FN:Microsoft Sans Serif,FS:8.25,Prompt:Y,";
constexpr const char* kGeneralLast = "Shadows:Y,Dim:Y,DimFaces:Y,Anim:Y,CutDeck:Y,CB:N";
constexpr const char* kSkinStart = "Skin:<none>,Startup:VXStartup.jpg,";
constexpr const char* kSkinPictures =
    "Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,PF:BrassFrame.gif,A0:H_Arrow0.gif,"
    "A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,PieFly:PieFly.gif,PieSplat:PieSplat.gif,"
    "TCF:Notepad.gif,PCF:Modern.gif";
constexpr const char* kSplashRestore = ",Splash:default.gif";
constexpr const char* kSoundDefaults =
    "Music:Music,s0:Corvanta,s1:Applause,s2:Aww,s3:Goodbye,s4:Victory,s5:Shuffle,s6:Ding,s7:Completion,"
    "s8:BadNews,s9:Boing,s10:CardFlick,s11:ChimesHi,s12:TubaBah,s13:Argh,s14:WaterDrop,s15:Hello,"
    "s16:Writing,s17:DrumRoll,Snd:DTS,ASN:Y";
constexpr const char* kViewDefaults =
    "AH:N,VA:Y,VS:N,VSP:Y,VC:N,VP:N,VH:N,TTxt:Taunts.txt,TH:Y,VF:Y,VT:Y,VI:N,DSC:N,Scale:Y";

// The order in which a key's group is looked for.
constexpr std::array<OptionGroup, 5> kLookupOrder{OptionGroup::General, OptionGroup::Skin, OptionGroup::Sound,
                                                  OptionGroup::View, OptionGroup::Scoring};

}  // namespace

OptionDefaults MakeOptionDefaults() {
  OptionDefaults d;
  d.game = kGameDefaults;
  d.scoring = kScoringDefaults;
  d.roster = kRosterDefaults;
  // The part before the roster ends with "," and the part after starts with one, so the entries
  // join: "D:2,Menu:Y,N:Hugo-...,De:100,...".
  d.general = std::string(kGeneralBeforeRoster) + kRosterDefaults + kGeneralAfterRoster + kGeneralLast;
  d.skin = std::string(kSkinStart) + kSkinPictures;
  // Leaves out "Skin" and "Startup" and adds the splash entry after the pictures.
  d.skinRestore = std::string(kSkinPictures) + kSplashRestore;
  d.sound = kSoundDefaults;
  d.view = kViewDefaults;
  return d;
}

std::string OptionDefaults::All() const {
  // A "," is put between groups so that one group's last entry never runs into the next group's
  // first.
  return game + "," + general + "," + scoring + "," + skin + "," + sound + "," + view;
}

const std::string& OptionDefaults::Of(OptionGroup group) const {
  switch (group) {
    case OptionGroup::General: return general;
    case OptionGroup::Skin: return skin;
    case OptionGroup::Sound: return sound;
    case OptionGroup::View: return view;
    case OptionGroup::Scoring: return scoring;
    // Game has no case of its own: it and any value outside the enumeration fall through to the
    // game string.
    case OptionGroup::Game: break;
  }
  return game;
}

OptionGroup OptionDefaults::GroupOf(std::string_view key) const {
  // The leading "," lets the first entry of a group be found like the rest.
  const std::string needle = "," + std::string(key) + ":";
  for (OptionGroup group : kLookupOrder)
    if (ContainsNoCase("," + Of(group), needle)) return group;
  // A key found in none of these groups, including an unknown one, counts as a game key.
  return OptionGroup::Game;
}

std::string OptionDefaults::DefaultValue(std::string_view key) const {
  // A key with no default and a key whose default is empty both give "".
  return FindOptionValue(All(), key).value_or("");
}

}  // namespace fh
