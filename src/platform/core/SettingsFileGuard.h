#pragma once
// Looks at the settings file before the settings store opens it.
//
// The store's reader trusts what it reads: typed values ("@Variant(...)")
// are decoded recursively and may ask for any amount of memory, a huge file
// or a huge number of sections takes minutes to load, and lines it cannot
// read are dropped at its next write. The program writes none of these, so
// a file holding them was damaged or made by hand; it is set aside under
// another name and the program starts with its defaults.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace fh {

// Far above anything the program writes itself.
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxSettingsSections = 1000;

struct SettingsFileVerdict {
  bool fine = true;
  // Why the file is not fine, as text for the user.
  std::string reason;
  // Where the file now is when it was set aside; empty when it was not moved.
  std::filesystem::path setAsideAs;
};

// Pure and linear in the length of the text.
SettingsFileVerdict InspectSettingsText(std::string_view text);
// Reads at most one byte more than the size cap. A missing file is fine.
SettingsFileVerdict InspectSettingsFile(const std::filesystem::path& file);
// Inspects the file and, when it is not fine, renames it to a free name
// beside it ("<name>.set-aside-<n>"). When the rename fails, `fine` is false
// and `setAsideAs` is empty: the file must then not be opened.
SettingsFileVerdict SetAsideUnfitSettingsFile(const std::filesystem::path& file);

}  // namespace fh
