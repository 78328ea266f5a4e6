// Packing skin folders and unpacking packages, hostile ones included.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "media/HostilePackages.h"
#include "media/SkinPackage.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders first, so a test can name a deep path directly; binary mode
// keeps "\r\n" and NUL bytes exactly as given.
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

// Lists only regular files, as paths relative to the folder with forward slashes, sorted so
// comparisons do not depend on directory order; folders, empty ones included, never appear, and a
// missing folder sets the error code and yields an empty list instead of throwing.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

using test::EmptyEntries;
using test::ZipEntry;

// test::MakeZip returns an error text, empty on success; an ASSERT inside a void helper only
// leaves this helper, so the calling test goes on after a failure here.
void MakePackage(const fs::path& zip, const std::vector<ZipEntry>& entries) {
  ASSERT_EQ(test::MakeZip(zip, entries), "");
}

// Round trip: the expected list holds four files and not the zip, which shows the package is not
// packed into itself even though it lies inside the folder being packed.
TEST(SkinPackage, PackedFolderUnpacksToTheSameFiles) {
  const fs::path root = test::FreshFolder("pack");
  const fs::path skin = root / "Skin - Ocean";
  Touch(skin / "Images" / "BrassFrame.gif", "frame");
  Touch(skin / "Skins" / "Skin - Ocean.thm", "thm");
  // Built from a pointer and a length because the string holds a NUL, where a plain C-string
  // constructor would stop.
  Touch(skin / "Faces" / "Happy" / "Hugo.gif", std::string("\0\1\2", 3));
  Touch(skin / "Pers.txt", "Name0=Anna\r\n");
  fs::create_directories(skin / "Empty");
  // The package itself may be written into the folder it packs.
  const fs::path zip = skin / "Skin - Ocean.zip";
  ASSERT_TRUE(PackFolder(skin, zip).ok);

  const fs::path out = root / "out";
  // A stale file under a packed name checks that unpacking overwrites rather than keeps or
  // refuses.
  Touch(out / "Pers.txt", "old");
  const PackageResult result = UnpackPackage(zip, out);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(FilesBelow(out), (std::vector<std::string>{"Faces/Happy/Hugo.gif", "Images/BrassFrame.gif",
                                                       "Pers.txt", "Skins/Skin - Ocean.thm"}));
  EXPECT_EQ(Read(out / "Faces" / "Happy" / "Hugo.gif"), std::string("\0\1\2", 3));
  EXPECT_EQ(Read(out / "Pers.txt"), "Name0=Anna\r\n") << "files of the same name are overwritten";
  // FilesBelow lists no folders, so the empty folder's survival through the package is checked
  // here.
  EXPECT_TRUE(fs::is_directory(out / "Empty"));
}

// A package with no entries still unpacks successfully.
TEST(SkinPackage, AnEmptyFolderMakesAnEmptyPackage) {
  const fs::path root = test::FreshFolder("pack-empty");
  fs::create_directories(root / "skin");
  ASSERT_TRUE(PackFolder(root / "skin", root / "empty.zip").ok);
  EXPECT_TRUE(UnpackPackage(root / "empty.zip", root / "out").ok);
}

// Each case is unpacked with a 4096-byte limit; the refusal must name the cause and the package
// file, and neither the target nor any escaped or staging file may appear.
TEST(SkinPackage, UnsafePackagesAreRefusedAndWriteNothing) {
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    const char* messagePart;
  };
  // Worked sizes: "too large" declares 2 + 5000 bytes, over 4096; "holds more" declares 2 + 10, so
  // it passes the limit and only the data mismatch catches it; "holds less" declares 2 + 2000,
  // also under the limit, with 1000 bytes of data.
  const std::vector<Case> cases = {
      {"absolute name", {{"Images/ok.gif", "ok"}, {"/tmp/fh-evil.txt", "evil"}}, "outside the folder"},
      {"climbs out", {{"Images/ok.gif", "ok"}, {"../evil.txt", "evil"}}, "outside the folder"},
      {"climbs out midway", {{"Images/../../evil.txt", "evil"}}, "outside the folder"},
      {"climbs out with backslashes", {{"Images\\..\\..\\evil.txt", "evil"}}, "outside the folder"},
      {"link", {{"Images/ok.gif", "ok"}, {"Images/link", "/etc/passwd", true}}, "link"},
      {"too large", {{"Images/ok.gif", "ok"}, {"Sounds/big.wav", std::string(5000, 'x')}}, "would take more than"},
      {"holds more than it declares",
       {{"Images/ok.gif", "ok"}, {"Sounds/big.wav", std::string(5000, 'x'), false, 10}},
       "the data of its entry \"Sounds/big.wav\" does not match the size it declares; the package is damaged"},
      {"holds less than it declares",
       {{"Images/ok.gif", "ok"}, {"Sounds/big.wav", std::string(1000, 'x'), false, 2000}},
       "does not match the size it declares"},
      {"too many entries", EmptyEntries(kMaxPackageEntries + 1), "it holds more than 10000 entries"},
  };
  for (const Case& c : cases) {
    const fs::path root = test::FreshFolder("hostile");
    // The package lies in Skins beside its target, so the check below sees anything written next
    // to it.
    const fs::path zip = root / "Skins" / "Skin - Evil.zip";
    fs::create_directories(zip.parent_path());
    MakePackage(zip, c.entries);
    const fs::path target = root / "Skins" / "Skin - Evil";
    const PackageResult result = UnpackPackage(zip, target, 4096);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << c.what << ": " << result.message;
    EXPECT_NE(result.message.find("Skin - Evil.zip"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(target)) << c.what;
    // Nothing beside the package either: not the escaped file, no staging left over.
    EXPECT_EQ(FilesBelow(root), std::vector<std::string>{"Skins/Skin - Evil.zip"}) << c.what;
  }
  // The entry with an absolute name must not have been written at that absolute location either.
  EXPECT_FALSE(fs::exists("/tmp/fh-evil.txt"));
}

// CheckPackageEntries judges the declared sizes alone and returns an empty string when they fit;
// "big" totals exactly one byte more than "fits", so the limit is tested at its boundary.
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
  // The target's Images folder is a link to a folder outside; writing Images/x.gif through it
  // would land there, so the unpack must fail and leave that folder empty.
  fs::create_directory_symlink(outside, target / "Images");
  MakePackage(root / "p.zip", {{"Images/x.gif", "x"}});
  EXPECT_FALSE(UnpackPackage(root / "p.zip", target).ok);
  EXPECT_TRUE(fs::is_empty(outside));
}

// A file that is not a zip is refused with "could not be read", and the target folder is not
// created.
TEST(SkinPackage, AFileThatIsNoPackageIsRefused) {
  const fs::path root = test::FreshFolder("not-zip");
  Touch(root / "Skin - Junk.zip", "this is not a zip file");
  const PackageResult result = UnpackPackage(root / "Skin - Junk.zip", root / "out");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("could not be read"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "out"));
}

// Accepted: backslash separators, a leading "./", a trailing slash for a folder entry, ".." inside
// a longer component, and drive-like prefixes.
TEST(SkinPackage, EntryNames) {
  // A ":" is an ordinary character of a file name on this system.
  for (const char* safe : {"Images/x.gif", "Images\\x.gif", "./x.gif", "Faces/Happy/", "a..b/c", "C:x", "C:/x"})
    EXPECT_TRUE(IsSafeEntryName(safe)) << safe;
  // Rejected: an empty name, a leading separator of either kind, and any ".." component, even
  // "a\\..\\b", which would resolve to b inside the folder.
  for (const char* unsafe : {"", "/x", "\\x", "..", "a/../../b", "a\\..\\b"})
    EXPECT_FALSE(IsSafeEntryName(unsafe)) << unsafe;
}

// A backslash counts as a separator, so "Images\\z.gif" lands on the same path as "Images/z.gif",
// and four entries yield three files; "D:/y.gif" makes a folder literally named "D:".
TEST(SkinPackage, NamesThatLookLikeDrivesOrRepeatAreOrdinaryFiles) {
  const fs::path root = test::FreshFolder("odd-names");
  MakePackage(root / "p.zip", {{"C:x.gif", "colon"},
                           {"D:/y.gif", "folder with a colon"},
                           {"Images/z.gif", "first"},
                           {"Images\\z.gif", "second"}});
  const PackageResult result = UnpackPackage(root / "p.zip", root / "out");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(FilesBelow(root / "out"), (std::vector<std::string>{"C:x.gif", "D:/y.gif", "Images/z.gif"}));
  EXPECT_EQ(Read(root / "out" / "Images" / "z.gif"), "second") << "a name stored twice: the later copy wins";
}

// The last entry needs Sub to be a folder, but Sub is a file, so writing Sub/f.txt fails after the
// earlier entries were moved in; all of those moves must be undone.
TEST(SkinPackage, AMoveThatFailsHalfWayUndoesTheOthers) {
  const fs::path root = test::FreshFolder("half-way");
  const fs::path target = root / "skin";
  Touch(target / "A.txt", "old A");
  Touch(target / "Sub", "a file where the package needs a folder");
  MakePackage(root / "p.zip", {{"NewFolder/", ""},
                           {"A.txt", "new A"},
                           {"Deep/er/x.txt", "x"},
                           {"B.txt", "new B"},
                           {"Sub/f.txt", "f"}});
  const PackageResult result = UnpackPackage(root / "p.zip", target);
  EXPECT_FALSE(result.ok);
  // The expected path is built with string(), giving the platform's native separators, as the
  // message is expected to use.
  EXPECT_NE(result.message.find("could not write " + (target / "Sub" / "f.txt").string()), std::string::npos)
      << result.message;
  EXPECT_NE(result.message.find("nothing was changed"), std::string::npos);
  EXPECT_EQ(FilesBelow(target), (std::vector<std::string>{"A.txt", "Sub"}));
  EXPECT_EQ(Read(target / "A.txt"), "old A") << "the replaced file is back";
  EXPECT_FALSE(fs::exists(target / "NewFolder"));
  EXPECT_FALSE(fs::exists(target / "Deep"));
  // No staging or set-aside folder is left beside the target.
  std::vector<std::string> beside;
  // Not recursive: only the names directly beside the target, where a staging or set-aside folder
  // would show.
  for (const auto& entry : fs::directory_iterator(root)) beside.push_back(entry.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"p.zip", "skin"}));
}

// After a successful unpack the only things under root are the package and the target's files, the
// old A.txt replaced.
TEST(SkinPackage, ASuccessfulUnpackLeavesNothingBeside) {
  const fs::path root = test::FreshFolder("beside");
  Touch(root / "skin" / "A.txt", "old A");
  MakePackage(root / "p.zip", {{"A.txt", "new A"}, {"B/b.txt", "b"}});
  ASSERT_TRUE(UnpackPackage(root / "p.zip", root / "skin").ok);
  EXPECT_EQ(Read(root / "skin" / "A.txt"), "new A");
  EXPECT_EQ(FilesBelow(root), (std::vector<std::string>{"p.zip", "skin/A.txt", "skin/B/b.txt"}));
}

}  // namespace
}  // namespace fh
