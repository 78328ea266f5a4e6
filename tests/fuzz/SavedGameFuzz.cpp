// Saved games come from users, e-mails and web pages: any text must read
// safely, and whatever reads must also write and read again safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fh::SavedGameReading reading = fh::ReadSavedGame(text);
  if (reading.game) fh::ReadSavedGame(fh::WriteSavedGame(*reading.game));
  return 0;
}
