#pragma once
// The event sounds: eighteen slots, each with its default file and label.
// The core plays a sound by its slot (Host::PlaySoundEvent); the sound
// manager maps the slot to the file the settings name.
#include <array>
#include <string_view>

namespace fh {

inline constexpr int kSoundSlots = 18;

// The default file of each sound slot (without ".wav") and its label.
inline constexpr std::array<const char*, kSoundSlots> kDefaultSoundFiles = {
    "Corvanta", "Applause", "Aww",      "Goodbye",   "Victory",  "Shuffle",   "Ding",  "Completion", "BadNews",
    "Boing",    "CardFlick", "ChimesHi", "TubaBah", "Argh",     "WaterDrop", "Hello", "Writing",    "DrumRoll"};
inline constexpr std::array<const char*, kSoundSlots> kDefaultSoundLabels = {
    "Startup",   "Game won",    "Game lost",  "Shutdown", "Slam",     "Shuffle",  "Prompt", "Hand won", "Hand lost",
    "Bad play",  "Card play",   "Trick taken", "Trick lost", "Bid Set", "Chat msg", "Scream", "Bid made", "Misere"};

// The slot whose default file has this name (letter case aside), or -1.
int SoundSlotNamed(std::string_view name);

}  // namespace fh
