/*
 * Registers the sound manager's option keys with clsOpts. Each key gets a setter that parses the
 * stored text into SoundManager calls and a getter that builds that text back. Both lambdas
 * capture `sounds` by reference, so the SoundManager has to outlive any use of the registered
 * keys. A slot that is off is written as "-" alone, and reading "-" back keeps the slot's current
 * file.
 */
#include "media/SoundKeys.h"

#include "media/SoundManager.h"
#include "options/Opts.h"

namespace fh {

namespace {
constexpr char kSlotOffMark = '-';
constexpr char kMusicOffMark = '!';
constexpr const char* kYes = "Y";
constexpr const char* kNo = "N";
}  // namespace

void RegisterSoundKeys(clsOpts& opts, SoundManager& sounds) {
  for (int i = 0; i < kSoundSlots; ++i) {
    opts.RegisterKey("s" + std::to_string(i),
                     {[&sounds, i](const std::string& v) {
                        const bool off = v.front() == kSlotOffMark;
                        // "-" alone switches the slot off and keeps its file.
                        const std::string file = off ? v.substr(1) : v;
                        // An empty file after the mark falls back to the current file, so "-" only
                        // switches the slot off.
                        sounds.SetSound(i, file.empty() ? sounds.GetSoundFile(i) : file, !off);
                      },
                      [&sounds, i] {
                        // An off slot is stored without its file name.
                        return sounds.eventSlots[static_cast<size_t>(i)].on ? sounds.GetSoundFile(i)
                                                                       : std::string(1, kSlotOffMark);
                      }});
  }
  opts.RegisterKey("Music", {[&sounds](const std::string& v) {
                               const bool off = v.front() == kMusicOffMark;
                               sounds.SetMusic(!off, off ? v.substr(1) : v);
                             },
                             [&sounds] {
                               const Jukebox& music = sounds.Music();
                               // For example, music off with source "Midi" is stored as "!Midi".
                               return (music.m_flgMusicOn ? "" : std::string(1, kMusicOffMark)) +
                                      music.m_strMusicSource;
                             }});
  // The setter is null, so stored text for this key changes nothing.
  opts.RegisterKey("Snd", {nullptr, [&sounds] { return ModeStoredText(sounds.mode); }});
  // Only an exact "Y" switches autostart on. Any other text switches it off.
  opts.RegisterKey("ASN", {[&sounds](const std::string& v) { sounds.Music().m_flgAutoStartNextMidi = v == kYes; },
                           [&sounds] { return sounds.Music().m_flgAutoStartNextMidi ? kYes : kNo; }});
  opts.RegisterKey("TTxt", {[&sounds](const std::string& v) { sounds.SetTauntFile(v); },
                            [&sounds] { return sounds.GetTauntFile(); }});
  opts.RegisterKey("SoundAndMusic", {[&sounds](const std::string& v) {
                                       // The setter only looks for the letters, so "N", or any
                                       // text without S and M, switches both off.
                                       sounds.SetSoundsOn(v.find('S') != std::string::npos);
                                       sounds.SetMusicOn(v.find('M') != std::string::npos);
                                     },
                                     [&sounds] {
                                       const bool s = sounds.SoundsOn();
                                       const bool m = sounds.Music().m_flgMusicOn;
                                       // Gives "MS", "M", "S", or "N" when both are off.
                                       return std::string(m ? "M" : "") + (s ? "S" : "") + (!m && !s ? "N" : "");
                                     }});
}

}  // namespace fh
