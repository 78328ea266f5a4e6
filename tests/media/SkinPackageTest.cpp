// Packing skin folders and unpacking packages, hostile ones included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <sstream>

#include "media/SkinPackage.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ZipEntry {
  std::string name;
  std::string data;
  bool link = false;
};

// Builds a package exactly as given, names and all.
void MakeZip(const fs::path& zip, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
    if (entry.link)
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

TEST(SkinPackage, PackedFolderUnpacksToTheSameFiles) {
  const fs::path root = test::FreshFolder("pack");
  const fs::path skin = root / "Skin - Ocean";
  Touch(skin / "Images" / "BrassFrame.gif", "frame");
  Touch(skin / "Skins" / "Skin - Ocean.thm", "thm");
  Touch(skin / "Faces" / "Happy" / "Hugo.gif", std::string("\0\1\2", 3));
  Touch(skin / "Pers.txt", "Name0=Anna\r\n");
  fs::create_directories(skin / "Empty");
  // The package itself may be written into the folder it packs.
  const fs::path zip = skin / "Skin - Ocean.zip";
  ASSERT_TRUE(PackFolder(skin, zip).ok);

  const fs::path out = root / "out";
  Touch(out / "Pers.txt", "old");
  const PackageResult result = UnpackPackage(zip, out);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(FilesBelow(out), (std::vector<std::string>{"Faces/Happy/Hugo.gif", "Images/BrassFrame.gif",
                                                       "Pers.txt", "Skins/Skin - Ocean.thm"}));
  EXPECT_EQ(Read(out / "Faces" / "Happy" / "Hugo.gif"), std::string("\0\1\2", 3));
  EXPECT_EQ(Read(out / "Pers.txt"), "Name0=Anna\r\n") << "files of the same name are overwritten";
  EXPECT_TRUE(fs::is_directory(out / "Empty"));
}

TEST(SkinPackage, AnEmptyFolderMakesAnEmptyPackage) {
  const fs::path root = test::FreshFolder("pack-empty");
  fs::create_directories(root / "skin");
  ASSERT_TRUE(PackFolder(root / "skin", root / "empty.zip").ok);
  EXPECT_TRUE(UnpackPackage(root / "empty.zip", root / "out").ok);
}

TEST(SkinPackage, UnsafePackagesAreRefusedAndWriteNothing) {
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    const char* messagePart;
  };
  const std::vector<Case> cases = {
      {"absolute name", {{"Images/ok.gif", "ok"}, {"/tmp/fh-evil.txt", "evil"}}, "outside the folder"},
      {"climbs out", {{"Images/ok.gif", "ok"}, {"../evil.txt", "evil"}}, "outside the folder"},
      {"climbs out midway", {{"Images/../../evil.txt", "evil"}}, "outside the folder"},
      {"climbs out with backslashes", {{"Images\\..\\..\\evil.txt", "evil"}}, "outside the folder"},
      {"drive letter", {{"C:/evil.txt", "evil"}}, "outside the folder"},
      {"link", {{"Images/ok.gif", "ok"}, {"Images/link", "/etc/passwd", true}}, "link"},
      {"too large", {{"Images/ok.gif", "ok"}, {"Sounds/big.wav", std::string(5000, 'x')}}, "more than"},
  };
  for (const Case& c : cases) {
    const fs::path root = test::FreshFolder("hostile");
    const fs::path zip = root / "Skins" / "Skin - Evil.zip";
    fs::create_directories(zip.parent_path());
    MakeZip(zip, c.entries);
    const fs::path target = root / "Skins" / "Skin - Evil";
    const PackageResult result = UnpackPackage(zip, target, 4096);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << c.what << ": " << result.message;
    EXPECT_NE(result.message.find("Skin - Evil.zip"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(target)) << c.what;
    // Nothing beside the package either: not the escaped file, no staging left over.
    EXPECT_EQ(FilesBelow(root), std::vector<std::string>{"Skins/Skin - Evil.zip"}) << c.what;
  }
  EXPECT_FALSE(fs::exists("/tmp/fh-evil.txt"));
}

TEST(SkinPackage, ThePackageSizeIsCheckedBeforeAnythingIsUnpacked) {
  const std::vector<PackageEntry> big = {{"a.wav", kMaxUnpackedBytes / 2}, {"b.wav", kMaxUnpackedBytes / 2 + 1}};
  EXPECT_NE(CheckPackageEntries(big, "Big.zip").find("more than 200 MB"), std::string::npos);
  const std::vector<PackageEntry> fits = {{"a.wav", kMaxUnpackedBytes / 2}, {"b.wav", kMaxUnpackedBytes / 2}};
  EXPECT_EQ(CheckPackageEntries(fits, "Fits.zip"), "");
  // A declared size near the top of the range must not wrap the total around.
  const std::vector<PackageEntry> wraps = {{"a.wav", 10}, {"b.wav", ~std::uint64_t{0}}};
  EXPECT_NE(CheckPackageEntries(wraps, "Wraps.zip"), "");
}

TEST(SkinPackage, ALinkInTheTargetFolderIsNotFollowed) {
  const fs::path root = test::FreshFolder("link-target");
  const fs::path outside = root / "outside";
  fs::create_directories(outside);
  const fs::path target = root / "skin";
  fs::create_directories(target);
  fs::create_directory_symlink(outside, target / "Images");
  MakeZip(root / "p.zip", {{"Images/x.gif", "x"}});
  EXPECT_FALSE(UnpackPackage(root / "p.zip", target).ok);
  EXPECT_TRUE(fs::is_empty(outside));
}

TEST(SkinPackage, AFileThatIsNoPackageIsRefused) {
  const fs::path root = test::FreshFolder("not-zip");
  Touch(root / "Skin - Junk.zip", "this is not a zip file");
  const PackageResult result = UnpackPackage(root / "Skin - Junk.zip", root / "out");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("could not be read"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "out"));
}

TEST(SkinPackage, EntryNames) {
  for (const char* safe : {"Images/x.gif", "Images\\x.gif", "./x.gif", "Faces/Happy/", "a..b/c"})
    EXPECT_TRUE(IsSafeEntryName(safe)) << safe;
  for (const char* unsafe : {"", "/x", "\\x", "C:x", "..", "a/../../b", "a\\..\\b"})
    EXPECT_FALSE(IsSafeEntryName(unsafe)) << unsafe;
}

}  // namespace
}  // namespace fh
