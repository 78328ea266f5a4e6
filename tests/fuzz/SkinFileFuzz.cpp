// Any text read as a skin file: reading must not fail, and the entries it
// gives must come back unchanged when written and read again (values the
// writer cannot keep are written as "<default>").
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "media/SkinFile.h"

namespace {

std::string Kept(const std::string& value) {
  return value.empty() || value.find_first_of(";\r\n") != std::string::npos ? fh::kSkinDefault : value;
}

fh::SkinEntries Normalised(fh::SkinEntries e) {
  // The version line stands alone, so a one-letter one would be skipped.
  e.versionLine = e.versionLine.size() > 1 ? Kept(e.versionLine) : fh::kSkinDefault;
  for (std::string& v : e.players) v = Kept(v);
  for (std::string& v : e.arrows) v = Kept(v);
  for (std::string* v : {&e.frame, &e.cardFaces, &e.pieFly, &e.pieSplat, &e.startup, &e.bidCards, &e.trickCard,
                         &e.chatCard, &e.table, &e.deck, &e.taunts, &e.music})
    *v = Kept(*v);
  if (!e.soundsSkipped)
    for (std::string& v : e.sounds) v = Kept(v);
  return e;
}

bool Same(const fh::SkinEntries& a, const fh::SkinEntries& b) {
  return a.versionLine == b.versionLine && a.players == b.players && a.frame == b.frame && a.arrows == b.arrows &&
         a.cardFaces == b.cardFaces && a.pieFly == b.pieFly && a.pieSplat == b.pieSplat && a.startup == b.startup &&
         a.bidCards == b.bidCards && a.trickCard == b.trickCard && a.chatCard == b.chatCard && a.table == b.table &&
         a.deck == b.deck && a.taunts == b.taunts && a.music == b.music && a.sounds == b.sounds &&
         a.soundsSkipped == b.soundsSkipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const fh::SkinEntries read = fh::ReadSkinFile(in);
  fh::ParseSkinVersion(read.versionLine);

  std::array<std::string, fh::kSkinSounds> labels;
  labels.fill("Sound");
  std::ostringstream out;
  fh::WriteSkinFile(out, read, labels, "help");
  std::istringstream again(out.str());
  if (!Same(fh::ReadSkinFile(again), Normalised(read))) __builtin_trap();
  return 0;
}
