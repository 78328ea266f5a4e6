#pragma once
// A personality renamed in the personality editor keeps its voice and its
// remarks: its taunt sounds and texts are copied to the new name.
#include <string>

namespace fh {

class SoundManager;

// For each taunt kind: the sound "Taunts/<old name><kind>.wav" found by the
// file search is copied to "<new name><kind>.wav" in the "Taunts" folder the
// player may write in (a copy already there is kept), and the old name's
// taunt text is stored under "<new name><kind>". Failed copies are ignored.
void CopyTaunts(SoundManager& sounds, const std::string& oldName, const std::string& newName);

}  // namespace fh
