#include "app/WindowKeys.h"

#include <initializer_list>
#include <string>

#include "cards/PlayPhase.h"
#include "media/SkinManager.h"
#include "options/OptionValues.h"
#include "options/Opts.h"
#include "view/TableWindow.h"

namespace fh {
namespace {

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
}

void RegisterSkinKeys(clsOpts& opts, SkinManager& skins) {
  SkinPictureNames& names = skins.names;
  Name(opts, "Table", names.m_strPicTableFname);
  Name(opts, "Deck", names.m_strDeckFname);
  Name(opts, "Cards", names.m_strPicCardFrontFname);
  Name(opts, "PF", names.m_strPicFrameFname);
  for (std::size_t seat = 0; seat < names.arrows.size(); ++seat)
    Name(opts, ("A" + std::to_string(seat)).c_str(), names.arrows[seat]);
  Name(opts, "PieFly", names.m_strPicPieFlyFname);
  Name(opts, "PieSplat", names.m_strPicPieSplatFname);
  Name(opts, "TCF", names.m_strPicTrickCrdFname);
}

}  // namespace fh
