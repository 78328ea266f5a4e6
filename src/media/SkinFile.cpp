/*
 * Reads and writes skin files as SkinEntries, one value per counted line in a fixed field order.
 * The writer pads each value to 24 columns and follows it with " ;" and a comment. The reader
 * skips comment lines and near-empty lines, and keeps the text before the first ";". Entries are
 * matched only by position, so WriteSkinEntry and WriteSkinFile replace any value the reader could
 * not give back with "<default>", and one bad value cannot shift the rest. ReadSkinFile stops
 * before the sounds when entry 25 reads "<done>".
 */
#include "media/SkinFile.h"

#include <cctype>

#include "platform/core/TextUtil.h"

namespace fh {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Column where an entry's comment starts; "<default>" (9 characters) is padded with 15 blanks.
constexpr size_t kValueWidth = 24;

void WriteLine(std::ostream& out, const std::string& text) { out << text << kLineEnd; }

}  // namespace

std::string ReadSkinValue(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    const std::string trimmed = Trim(line);
    // A trimmed line of one character or less is skipped, so "x" alone is passed over while "x
    // ;note" yields "x"; e.g. "Modern.gif      ;card faces" gives "Modern.gif".
    if (trimmed.size() <= 1 || trimmed[0] == ';') continue;
    return Trim(trimmed.substr(0, trimmed.find(';')));
  }
  // End of input gives "", so every entry after the last one in a short file stays empty.
  return "";
}

SkinEntries ReadSkinFile(std::istream& in) {
  SkinEntries e;
  e.versionLine = ReadSkinValue(in);
  for (std::string& name : e.players) name = ReadSkinValue(in);
  e.frame = ReadSkinValue(in);
  for (std::string& arrow : e.arrows) arrow = ReadSkinValue(in);
  e.cardFaces = ReadSkinValue(in);
  e.pieFly = ReadSkinValue(in);
  e.pieSplat = ReadSkinValue(in);
  e.startup = ReadSkinValue(in);
  e.bidCards = ReadSkinValue(in);
  e.trickCard = ReadSkinValue(in);
  e.chatCard = ReadSkinValue(in);
  e.table = ReadSkinValue(in);
  e.deck = ReadSkinValue(in);
  e.taunts = ReadSkinValue(in);
  e.music = ReadSkinValue(in);
  // Only entry 25 is compared with "<done>"; the sounds then keep their empty values.
  e.soundsSkipped = e.music == kSkinDone;
  if (!e.soundsSkipped)
    for (std::string& sound : e.sounds) sound = ReadSkinValue(in);
  return e;
}

// "RED skin version 7 built using ..." finds "ersion " (which also matches "Version "), takes "7
// ", trims it to "7" and returns 7. A line with neither "ersion " nor "v", or whose two characters
// do not start with a digit, gives -1.
int ParseSkinVersion(const std::string& line) {
  size_t at = line.find("ersion ");
  if (at != std::string::npos) {
    at += 7;
  } else {
    at = line.find('v');
    if (at == std::string::npos) return -1;
    ++at;
  }
  const std::string digits = Trim(line.substr(at, 2));
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0]))) return -1;
  return static_cast<int>(ToLong(digits, -1));
}

std::string MakeSkinVersionLine(const std::string& name, const std::string& programTitle,
                                const std::string& programVersion, const std::string& date) {
  // A ";" would cut the line short when it is read back.
  return ReplaceAll(ToUpper(name), ";", "") + " skin version " + std::to_string(kSkinVersion) + " built using " +
         programTitle + " " + programVersion + " on " + date;
}

void WriteSkinEntry(std::ostream& out, const std::string& value, const std::string& comment) {
  // A value the reader could not give back (empty, or cut by ";" or a line
  // break) would shift every later entry: it is written as "<default>".
  std::string line = Trim(value);
  if (line.empty() || line.find_first_of(";\r\n") != std::string::npos) line = kSkinDefault;
  // A value of 24 characters or more gets no padding, so its comment starts right after it.
  if (line.size() < kValueWidth) line.append(kValueWidth - line.size(), ' ');
  WriteLine(out, line + " ;" + comment);
}

void WriteSkinFile(std::ostream& out, const SkinEntries& e,
                   const std::array<std::string, kSkinSounds>& soundLabels,
                   const std::string& helpAddress) {
  WriteLine(out, "; You can enter a description or any comments about your skin file here. ");
  WriteLine(out, "; Comments always have a semicolon (;) in front of them.  These lines are ignored");
  WriteLine(out, "; but allow you to add your name, date, tips, and such anywhere in the skin file.");
  WriteLine(out, "; You can add blanks/comments anywhere, but everything else MUST be in order.");
  WriteLine(out, "; For details on creating a skin and packaging it, see our Skin Help Center at");
  // Blank lines are skipped by the reader and only space out the file.
  WriteLine(out, "");
  WriteLine(out, "; " + helpAddress);
  WriteLine(out, "");
  // A line the reader would skip would turn the first name into the version.
  const std::string version = Trim(e.versionLine);
  // These are the same rules ReadSkinValue uses to skip a line (one character or less, or a
  // leading ";"). The version has no comment after it, so it also may not hold a ";" or a line
  // break, which would cut it.
  const bool readable = version.size() > 1 && version[0] != ';' &&
                        version.find_first_of(";\r\n") == std::string::npos;
  WriteLine(out, readable ? version : kSkinDefault);
  WriteLine(out, "");
  // The comments number personalities from 1, while the array index starts at 0.
  for (size_t i = 0; i < e.players.size(); ++i)
    WriteSkinEntry(out, e.players[i],
                   "unique name/picture for robot personality #" + std::to_string(i + 1));
  WriteSkinEntry(out, e.frame, "filename of picture frame that goes behind player faces");
  static const char* const kArrowComments[4] = {"filename of down arrow", "filename of left arrow",
                                                "filename of up arrow", "filename of right arrow"};
  for (size_t i = 0; i < e.arrows.size(); ++i) WriteSkinEntry(out, e.arrows[i], kArrowComments[i]);
  WriteSkinEntry(out, e.cardFaces, "filename of card faces to use (not the backs)");
  WriteSkinEntry(out, e.pieFly, "filename for the pie during throw");
  WriteSkinEntry(out, e.pieSplat, "filename for the pie after splatting on player's face");
  WriteSkinEntry(out, e.startup, "filename of the start screen picture");
  WriteSkinEntry(out, e.bidCards,
                 "filename for bidding cards (should match Table.m_strPicCardFrontFname)");
  WriteSkinEntry(out, e.trickCard, "filename for scorepad and trickcard background images");
  WriteSkinEntry(out, e.chatCard, "filename for chatcard and tutorial background");
  WriteSkinEntry(out, e.table, "filename for table selection (you can install more)");
  WriteSkinEntry(out, e.deck, "filename for deck selection (your can install more)");
  WriteSkinEntry(out, e.taunts, "unique filename for textual taunt balloons if no sound");
  WriteLine(out, "");
  WriteLine(out, "; Note the <default> entry on the line below means that it uses the game default ");
  WriteLine(out, "; (which is sometimes different)  If you are not changing a particular value,");
  WriteLine(out, "; leave it <default> so that your skin also works in our other card games.");
  WriteSkinEntry(out, e.music, "directory or file for MIDI music.  Probably <default>.");
  // soundLabels gives one label per sound slot, and each label goes only into that sound's
  // comment.
  for (size_t i = 0; i < e.sounds.size(); ++i)
    WriteSkinEntry(out, e.sounds[i], "WAV file for " + soundLabels[i] + " sound.");
}

}  // namespace fh
