/*
 * Turns a MidiPiece into a single-track Standard MIDI File. WriteMidi first gathers timed events:
 * a tempo meta event and one program change per channel, all at tick 0, then a note-on and a
 * note-off for every note. It sorts them by tick, encodes the gaps between them as variable-length
 * deltas, then writes the header and track chunks with PutBigEndian.
 */
#include "Midi.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr int kMicrosecondsPerMinute = 60000000;

struct Event {
  int tick;
  std::vector<std::uint8_t> bytes;
};

// Writes the value seven bits per byte, most significant group first, with the top bit set on
// every byte but the last; for example 200 becomes 0x81 0x48, and 0 becomes a single 0x00.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count-- > 0) out.push_back(static_cast<std::uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
}

void PutBigEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteMidi(const std::filesystem::path& file, const MidiPiece& piece) {
  std::vector<Event> events;
  // The tempo is microseconds per beat, carried in three bytes: at the default 100 beats per
  // minute it is 600000.
  const std::uint32_t tempo = static_cast<std::uint32_t>(kMicrosecondsPerMinute / piece.beatsPerMinute);
  events.push_back({0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
                        static_cast<std::uint8_t>(tempo >> 8), static_cast<std::uint8_t>(tempo)}});
  for (size_t channel = 0; channel < piece.programs.size(); ++channel)
    events.push_back({0, {static_cast<std::uint8_t>(kProgramChange | channel),
                          static_cast<std::uint8_t>(piece.programs[channel])}});
  for (const MidiNote& n : piece.notes) {
    const auto channel = static_cast<std::uint8_t>(n.channel);
    events.push_back({n.beatTicks, {static_cast<std::uint8_t>(kNoteOn | channel), static_cast<std::uint8_t>(n.note),
                                    static_cast<std::uint8_t>(n.velocity)}});
    events.push_back({n.beatTicks + n.lengthTicks,
                      {static_cast<std::uint8_t>(kNoteOff | channel), static_cast<std::uint8_t>(n.note), 0}});
  }
  // A note ending where the next begins is released first.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    // Only note-offs jump ahead within a tick; stable_sort keeps every other tie in insertion
    // order, so the tempo and program changes stay ahead of the first notes at tick 0.
    return (a.bytes[0] & 0xF0) == kNoteOff && (b.bytes[0] & 0xF0) != kNoteOff;
  });
  std::vector<std::uint8_t> track;
  int last = 0;
  for (const Event& e : events) {
    // Deltas count ticks since the previous event, which the sort keeps from going negative as
    // long as no note has a negative length.
    PutVariableLength(track, static_cast<std::uint32_t>(e.tick - last));
    last = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});  // end of track

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("MThd", 4);
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, 0, 2);  // format 0: one track
  PutBigEndian(out, 1, 2);
  // The division field gives ticks per quarter note, which is how every tick count here is
  // measured.
  PutBigEndian(out, kTicksPerBeat, 2);
  out.write("MTrk", 4);
  PutBigEndian(out, static_cast<std::uint32_t>(track.size()), 4);
  out.write(reinterpret_cast<const char*>(track.data()), static_cast<std::streamsize>(track.size()));
  return static_cast<bool>(out);
}

}  // namespace synth
