#pragma once
// The skin file (".thm"): a text file of entries in a fixed order, each a
// value with an optional trailing comment after ";". Lines that begin with
// ";" or hold at most one character are ignored wherever they stand.
//
// Plain C++, so the format can be read and checked without a window.
#include <array>
#include <istream>
#include <ostream>
#include <string>

namespace fh {

inline constexpr int kSkinVersion = 7;
inline constexpr int kSkinSounds = 18;
inline constexpr const char* kSkinDefault = "<default>";
// An entry 25 of "<done>" ends the file: the sounds are not read.
inline constexpr const char* kSkinDone = "<done>";

// Every entry of a skin file, in file order.
struct SkinEntries {
  std::string versionLine;               // 1
  std::array<std::string, 8> players{};  // 2..9: names of personalities 0..7
  std::string frame;                     // 10: face frame
  std::array<std::string, 4> arrows{};   // 11..14: turn arrows down, left, up, right
  std::string cardFaces;                 // 15
  std::string pieFly;                    // 16
  std::string pieSplat;                  // 17
  std::string startup;                   // 18: start picture
  std::string bidCards;                  // 19: kept for other games, not used here
  std::string trickCard;                 // 20: score pad and trick card background
  std::string chatCard;                  // 21: kept for other games, not used here
  std::string table;                     // 22
  std::string deck;                      // 23
  std::string taunts;                    // 24: taunt text file
  std::string music;                     // 25
  std::array<std::string, kSkinSounds> sounds{};  // 26..43, "-" in front when off
  // True when entry 25 was "<done>" and the sounds were left unread.
  bool soundsSkipped = false;
};

// The next entry value of the file: the first line that counts, cut before
// its first ";" and trimmed; "" at the end of the file.
std::string ReadSkinValue(std::istream& in);

// Reads all entries in order; entries past the end of the file are "".
SkinEntries ReadSkinFile(std::istream& in);

// The skin version that an entry-1 line names: the number read from the two
// characters after the first "ersion " (without it, after the first "v");
// -1 when there is no number.
int ParseSkinVersion(const std::string& line);

// "<NAME> skin version 7 built using <title> <version> on <date>".
std::string MakeSkinVersionLine(const std::string& name, const std::string& programTitle,
                                const std::string& programVersion, const std::string& date);

// One entry line: the value padded with blanks to 24 characters (none when
// it is as long or longer), " ;", the comment.
void WriteSkinEntry(std::ostream& out, const std::string& value, const std::string& comment);

// The whole file with its explaining comments; `soundLabels` name the sounds
// in their comments, `helpAddress` is where skin makers find help.
void WriteSkinFile(std::ostream& out, const SkinEntries& entries,
                   const std::array<std::string, kSkinSounds>& soundLabels,
                   const std::string& helpAddress);

}  // namespace fh
