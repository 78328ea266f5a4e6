#pragma once
// The option keys the table window and its pictures own: what the table
// shows and how it draws, and the file names of the skin's pictures.
namespace fh {

class clsOpts;
class frmView;
class SettingsStore;
class SkinManager;
struct PlayPhase;

// Also the table's font, the turn arrow and the other players' cards shown.
// The score pad's switch is left alone while the tutorial runs (`phase`).
void RegisterWindowKeys(clsOpts& opts, frmView& window, const PlayPhase& phase);
// Pictures named here are loaded by the next loading of the table pictures;
// the start picture and the applied skin are kept in the settings store.
void RegisterSkinKeys(clsOpts& opts, SkinManager& skins, SettingsStore& settings);

}  // namespace fh
