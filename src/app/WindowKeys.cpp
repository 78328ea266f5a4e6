#include "app/WindowKeys.h"

#include <QFontDatabase>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "cards/Hand.h"
#include "cards/PlayPhase.h"
#include "flow/Core.h"
#include "media/SkinManager.h"
#include "options/OptionValues.h"
#include "options/Opts.h"
#include "platform/core/Files.h"
#include "platform/core/SettingsStore.h"
#include "view/Balloons.h"
#include "view/TableWindow.h"

namespace fh {
namespace {

// "FN" at "0" names no font.
constexpr const char* kNoFontName = "0";

// Where the start picture is kept, and the picture the program starts with.
constexpr const char* kStartPictureSection = "Game options";
constexpr const char* kStartPictureKey = "Startup";
constexpr const char* kDefaultStartPicture = "VXStartup.jpg";
// "Splash" names the start picture too; this value is the program's own.
constexpr const char* kDefaultSplash = "default.gif";
// The applied skin, "<none>" for the program's own look.
constexpr const char* kSkinSection = "Skin";
constexpr const char* kCurrentSkinKey = "Current";
constexpr const char* kNoSkin = "<none>";
constexpr const char* kSkinPackageExtension = ".zip";

// A switch of the window; `relayout` for one that moves the table's elements.
void Flag(clsOpts& opts, std::initializer_list<const char*> keys, bool& flag, frmView* relayout = nullptr) {
  for (const char* key : keys)
    opts.RegisterKey(key, {[&flag, relayout](const std::string& v) {
                             flag = ParseOptionFlag(v);
                             if (relayout) relayout->LayOutTable();
                           },
                           [&flag] { return OptionFlagText(flag); }});
}

void Name(clsOpts& opts, const char* key, std::string& name) {
  opts.RegisterKey(key, {[&name](const std::string& v) { name = v; }, [&name] { return name; }});
}

// The table's font keeps the name it was given; a family the machine lacks
// is drawn in the font we ship, never in no font at all.
void RegisterFontKey(clsOpts& opts, frmView& window) {
  ViewSettings& view = window.Settings();
  opts.RegisterKey("FN", {[&view, &window](const std::string& v) {
                            if (v == kNoFontName) return;
                            view.m_strFontName = v;
                            const QString family = QString::fromStdString(v);
                            view.fontFamily = QFontDatabase::hasFamily(family) ? family : QString(kShippedFontFamily);
                            window.LayOutTable();
                          },
                          [&view] { return view.m_strFontName; }});
}

// "VI" is written "N" while the turn arrow shows: the table shows it from
// the start, and every choice of the Art Settings' "Prompt" keeps it.
void RegisterIndicatorKey(clsOpts& opts, frmView& window) {
  opts.RegisterKey("VI", {[&window](const std::string& v) {
                            if (clsIndicator* indicator = window.Indicator()) indicator->SetView(!ParseOptionFlag(v));
                          },
                          [&window] {
                            const clsIndicator* indicator = window.Indicator();
                            return OptionFlagText(indicator && !indicator->IsShown());
                          }});
}

// Showing other players' cards moves the faces: the table is laid out anew.
void RegisterShownCardsKeys(clsOpts& opts, frmView& window, clsHand& hands) {
  Flag(opts, {"VP"}, hands.m_flgViewPartnersCards, &window);
  Flag(opts, {"VC"}, hands.m_flgViewCards, &window);
}

}  // namespace

void RegisterWindowKeys(clsOpts& opts, frmView& window, const PlayPhase& phase) {
  ViewSettings& view = window.Settings();
  Flag(opts, {"VA"}, view.m_flgViewAvatar, &window);
  Flag(opts, {"VF"}, view.m_flgViewFaces, &window);
  Flag(opts, {"VS"}, view.m_flgViewStatusbar, &window);
  Flag(opts, {"Scale"}, view.scaleGraphics, &window);
  Flag(opts, {"VH"}, view.m_flgViewHashes);
  Flag(opts, {"Shadows"}, window.Win32().m_flgDrawShadows);
  Flag(opts, {"Dim"}, view.m_flgDimInvalid);
  Flag(opts, {"DimFaces"}, view.m_flgDimFaces);
  Flag(opts, {"Anim"}, view.m_flgViewAnimation);
  bool& scorePad = view.m_flgViewScorepad;
  for (const char* key : {"VSP", "ViewScorePad"})
    opts.RegisterKey(key, {[&scorePad, &phase, &window](const std::string& v) {
                             if (phase.m_iTutorialStep != 0) return;
                             scorePad = ParseOptionFlag(v);
                             window.LayOutTable();
                           },
                           [&scorePad] { return OptionFlagText(scorePad); }});
  RegisterFontKey(opts, window);
  RegisterIndicatorKey(opts, window);
  if (Core* core = window.GetCore(); core && core->hand) RegisterShownCardsKeys(opts, window, *core->hand);
}

void RegisterSkinKeys(clsOpts& opts, SkinManager& skins, SettingsStore& settings) {
  SkinPictureNames& names = skins.names;
  Name(opts, "Table", names.m_strPicTableFname);
  Name(opts, "Deck", names.m_strDeckFname);
  Name(opts, "Cards", names.m_strPicCardFrontFname);
  // The card faces by their other name.
  Name(opts, "PCF", names.m_strPicCardFrontFname);
  Name(opts, "PF", names.m_strPicFrameFname);
  for (std::size_t seat = 0; seat < names.arrows.size(); ++seat)
    Name(opts, ("A" + std::to_string(seat)).c_str(), names.arrows[seat]);
  Name(opts, "PieFly", names.m_strPicPieFlyFname);
  Name(opts, "PieSplat", names.m_strPicPieSplatFname);
  Name(opts, "TCF", names.m_strPicTrickCrdFname);

  auto startPicture = [&settings] {
    return settings.GetSetting(kStartPictureSection, kStartPictureKey, kDefaultStartPicture);
  };
  opts.RegisterKey("Startup", {[&settings](const std::string& v) {
                                 settings.SaveSetting(kStartPictureSection, kStartPictureKey, v);
                               },
                               startPicture});
  opts.RegisterKey("Splash", {[&settings](const std::string& v) {
                                settings.SaveSetting(kStartPictureSection, kStartPictureKey,
                                                     v == kDefaultSplash ? kDefaultStartPicture : v);
                              },
                              [startPicture] {
                                const std::string picture = startPicture();
                                return picture == kDefaultStartPicture ? std::string(kDefaultSplash) : picture;
                              }});
  // A skin other than the applied one is applied when its package is there.
  opts.RegisterKey("Skin", {[&skins, &settings](const std::string& v) {
                              if (!IsPlainFileName(v) || v == settings.GetSetting(kSkinSection, kCurrentSkinKey, kNoSkin))
                                return;
                              const std::filesystem::path skin = skins.search.SkinsRoot() / v;
                              std::error_code ec;
                              if (std::filesystem::is_regular_file(skin.string() + kSkinPackageExtension, ec))
                                skins.ApplySkin(skin.string());
                            },
                            [&settings] { return settings.GetSetting(kSkinSection, kCurrentSkinKey, kNoSkin); }});
}

}  // namespace fh
