/*
 * Collects file names across a FileSearch's search folders, each name once, and narrows them to
 * the pictures a picker shows. ListMatchingFiles splits the pattern into a folder and a file
 * pattern, finds that folder under each search root without regard to case, and gathers the
 * matching regular files. ListPickerPictures lists everything in the folder with "*" and then
 * drops non-pictures and 150 % variants.
 */
#include "media/PictureListing.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "media/FileSearch.h"
#include "platform/core/Files.h"
#include "platform/core/TextUtil.h"

namespace fh {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPickerExtensions[] = {".gif", ".jpg", ".bmp", ".png"};
// A picture drawn for the 150 % scale carries this before its extension.
constexpr std::string_view kLargeVariantMark = "150";

bool IsPickerPicture(const std::string& name) {
  const fs::path file(name);
  const std::string extension = ToLower(file.extension().string());
  const bool picture = std::any_of(std::begin(kPickerExtensions), std::end(kPickerExtensions),
                                   [&](const char* known) { return extension == known; });
  const std::string stem = file.stem().string();
  // For example "Oak150.gif" is dropped as a large variant, while "150.gif" is kept because its
  // stem is no longer than the mark.
  const bool large = stem.size() > kLargeVariantMark.size() &&
                     stem.compare(stem.size() - kLargeVariantMark.size(), kLargeVariantMark.size(),
                                  kLargeVariantMark) == 0;
  return picture && !large;
}

}  // namespace

std::vector<std::string> ListMatchingFiles(FileSearch& search, const std::string& pattern) {
  // Either separator is accepted; with none, the whole pattern is the file pattern and the roots
  // themselves are listed.
  const std::string text = ReplaceAll(pattern, "/", "\\");
  const auto cut = text.find_last_of('\\');
  const std::string folder = cut == std::string::npos ? "" : text.substr(0, cut);
  const std::string filePattern = cut == std::string::npos ? text : text.substr(cut + 1);
  const std::vector<std::string> folderParts = SplitRelativeName(folder);

  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const fs::path& root : search.SearchFolders()) {
    fs::path relative;
    for (const std::string& part : folderParts) relative /= part;
    const fs::path where = relative.empty() ? root : FindNoCase(root, relative);
    // A root lacking the folder is skipped.
    if (where.empty()) continue;
    std::vector<std::string> here;
    std::error_code ec;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // seen holds lower-cased names from all roots, so "Oak.GIF" in a later root is hidden by
      // "oak.gif" from an earlier one.
      if (it->is_regular_file(ec) && WildcardMatch(filePattern, name) && seen.insert(ToLower(name)).second)
        here.push_back(name);
    }
    // Sorting happens within one root only, case-insensitively, so names stay grouped by root in
    // search order.
    std::sort(here.begin(), here.end(), [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
    names.insert(names.end(), here.begin(), here.end());
  }
  return names;
}

std::vector<std::string> ListPickerPictures(FileSearch& search, const std::string& folder) {
  std::vector<std::string> pictures = ListMatchingFiles(search, folder + "\\*");
  std::erase_if(pictures, [](const std::string& name) { return !IsPickerPicture(name); });
  return pictures;
}

}  // namespace fh
