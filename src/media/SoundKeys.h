#pragma once
// The sound manager's option keys: the eighteen slot files "s0".."s17"
// ("-" in front, or alone, for a slot switched off), the music folder
// "Music" ("!" in front for music off), the playback method "Snd" (read
// only), the jukebox's autostart "ASN", the taunt text file "TTxt" and the
// player's "SoundAndMusic" switches ("S" sounds, "M" music).
namespace fh {

class clsOpts;
class SoundManager;

void RegisterSoundKeys(clsOpts& opts, SoundManager& sounds);

}  // namespace fh
