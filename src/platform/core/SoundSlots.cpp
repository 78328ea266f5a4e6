/*
 * Finds the slot whose default file name matches, letter case aside, scanning the table in order;
 * -1 when none does.
 */
#include "platform/core/SoundSlots.h"

#include "platform/core/TextUtil.h"

namespace fh {

int SoundSlotNamed(std::string_view name) {
  const std::string wanted = ToLower(name);
  for (int slot = 0; slot < kSoundSlots; ++slot)
    if (ToLower(kDefaultSoundFiles[slot]) == wanted) return slot;
  return -1;
}

}  // namespace fh
