#pragma once
// The text rules of taunts: how a shown taunt is broken into lines and how
// long it stays, and how a taunt is written into the taunt text file.
#include <string>

namespace fh {

// Taunt kinds.
inline constexpr int kTauntMisereCall = 0;
inline constexpr int kTauntPartnerWon = 1;
inline constexpr int kTauntMisereLost = 2;
inline constexpr int kTauntTrickWon = 3;
inline constexpr int kTauntKinds = 4;

// A text longer than 25 characters is broken into two lines at the first
// blank at or after its 25th character.
std::string WrapTauntText(const std::string& text);

// How many seconds a taunt of `length` characters stays shown with the
// game's delay: max(1, round(0.1 + delay × length × 0.05)).
int TauntSeconds(double delaySeconds, std::size_t length);

// The taunt file's text with `key` set to `value`: an existing line of the
// key is rewritten from the key to its end; otherwise a new line goes after
// the first line ending in ";" that follows the template comment of kind 3
// (or at the end when the file has no such place). The line is the key,
// blanks up to 14 characters and the value: the personality editor passes
// both in double quotes, the quoted form a key file is read in.
std::string SetTauntLine(const std::string& fileText, const std::string& key, const std::string& value);

}  // namespace fh
