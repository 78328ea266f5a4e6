// The search for a character's face picture by name.
#include <gtest/gtest.h>

#include <fstream>

#include "media/CustomFaces.h"
#include "media/FileSearch.h"
#include "platform/core/HeadlessHost.h"
#include "support/ScratchHome.h"

namespace fh {
namespace {

namespace fs = std::filesystem;

// Only the file's existence matters to the search, so its content is a single "x".
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

class FaceSearch : public ::testing::Test {
 protected:
  // The common folder is asked for only after the install and user folders are set, so it lies
  // under this test's scratch root.
  FaceSearch() {
    const fs::path root = test::FreshFolder("faces");
    prog = root / "prog";
    fs::create_directories(prog);
    host.MutableFolders().installFolder = prog;
    host.MutableFolders().userDataFolder = root / "user";
    common = host.Folders().CommonFilesFolder();
  }
  // Builds a new FileSearch for every lookup, after the test has set up its settings and files.
  std::string Find(const std::string& name) { return FileSearch(host).FindFacePicture(name); }

  HeadlessHost host;
  fs::path prog;
  fs::path common;
};

// The places are listed in search order. With all of them present, each one must win in turn, and
// removing it uncovers the next. Once all are gone the search gives "".
TEST_F(FaceSearch, EachPlaceIsTakenWhileThePlacesBeforeItHaveNoFace) {
  host.Settings().SaveSetting("Skin", "Current", "Ocean");
  const fs::path places[] = {
      prog / "Faces" / "Custom" / "Hugo.gif",
      common / "Skins" / "Ocean" / "Faces" / "Hugo.gif",
      common / "Plugins" / "Characters" / "Faces" / "Hugo.gif",
      prog / "Faces" / "Hugo.gif",
      common / "Faces" / "Hugo.gif",
      common / "Skins" / "Faces" / "Hugo.gif",
      prog / "Faces" / "Online" / "Hugo.gif",
  };
  for (const fs::path& place : places) Touch(place);
  for (const fs::path& place : places) {
    SCOPED_TRACE(place.string());
    EXPECT_EQ(Find("Hugo"), place.string());
    fs::remove(place);
  }
  EXPECT_EQ(Find("Hugo"), "");
}

// A .gif in the plain Faces folder beats a .jpg in Custom, even though Custom is searched first.
// So one extension is looked for in every place before the next extension is tried. A .bmp is
// found when it is the only file.
TEST_F(FaceSearch, TheExtensionsAreTriedInOrderEverywhereBeforeTheNext) {
  Touch(prog / "Faces" / "Custom" / "Hugo.jpg");
  Touch(prog / "Faces" / "Hugo.gif");
  EXPECT_EQ(Find("Hugo"), (prog / "Faces" / "Hugo.gif").string());
  Touch(prog / "Faces" / "Odile.bmp");
  EXPECT_EQ(Find("Odile"), (prog / "Faces" / "Odile.bmp").string());
}

// Hugo.bmp is missing, and the search does not fall back to the .gif or .jpg that do exist.
TEST_F(FaceSearch, ANameWithAnExtensionIsTheOnlyCandidate) {
  Touch(prog / "Faces" / "Hugo.gif");
  Touch(prog / "Faces" / "Hugo.jpg");
  EXPECT_EQ(Find("Hugo.jpg"), (prog / "Faces" / "Hugo.jpg").string());
  EXPECT_EQ(Find("Hugo.bmp"), "");
}

// A backslash name such as "Happy\Hugo" leads into the Happy subfolder. Odile has no face at all
// there, so the search gives "".
TEST_F(FaceSearch, HappyFacesLieInASubFolder) {
  Touch(prog / "Faces" / "Hugo.gif");
  Touch(prog / "Faces" / "Happy" / "Hugo.gif");
  EXPECT_EQ(Find("Happy\\Hugo"), (prog / "Faces" / "Happy" / "Hugo.gif").string());
  EXPECT_EQ(Find("Happy\\Odile"), "");
}

// No skin is set as current, so the Ocean skin's face is not found, and a name that climbs with
// ".." does not reach it either.
TEST_F(FaceSearch, WithoutASkinTheSkinFacesAreNotSearched) {
  Touch(common / "Skins" / "Ocean" / "Faces" / "Hugo.gif");
  EXPECT_EQ(Find("Hugo"), "");
  EXPECT_EQ(Find("..\\Hugo"), "");
}

// ---------------------------------------------------------------- custom faces

TEST_F(FaceSearch, AChosenFaceBecomesTheNamesCustomFace) {
  Touch(prog / "Faces" / "Hugo.gif");
  const fs::path picked = prog / "picked" / "portrait.jpg";
  Touch(picked);
  Touch(prog / "Faces" / "Custom" / "Bertie.gif");
  FileSearch search(host);
  // The last argument picks the plain face (false) or the happy face (true). The picked .jpg
  // replaces the older Custom/Bertie.gif.
  StoreCustomFace(search, "Bertie", picked.string(), false);
  // The earlier custom face of the name is gone; the new one keeps its extension.
  EXPECT_FALSE(fs::exists(prog / "Faces" / "Custom" / "Bertie.gif"));
  EXPECT_EQ(Find("Bertie"), (prog / "Faces" / "Custom" / "Bertie.jpg").string());
  StoreCustomFace(search, "Bertie", picked.string(), true);
  EXPECT_EQ(Find("Happy\\Bertie"), (prog / "Faces" / "Custom" / "Happy" / "Bertie.jpg").string());
}

// Three refusals: the face the name already finds, the name "..", and a source file that does not
// exist.
TEST_F(FaceSearch, AFaceThatIsAlreadyTheNamesOrNoPlainNameIsNotStored) {
  Touch(prog / "Faces" / "Hugo.gif");
  FileSearch search(host);
  StoreCustomFace(search, "Hugo", Find("Hugo"), false);
  StoreCustomFace(search, "..", Find("Hugo"), false);
  StoreCustomFace(search, "Bertie", (prog / "missing.gif").string(), false);
  EXPECT_FALSE(fs::exists(prog / "Faces" / "Custom" / "Hugo.gif"));
  EXPECT_FALSE(fs::exists(prog / "Faces" / "Custom" / "Bertie.gif"));
  EXPECT_FALSE(fs::exists(prog / "Faces" / ".gif"));
}

// The player's own face: copied with its happy face (a face without one
// leaves him none), kept when chosen again, and taken away again.
TEST_F(FaceSearch, ThePlayersOwnFaceIsCopiedUnderHisNameAndRemovedAgain) {
  // Ann's own face is a .jpg because the chosen Hugo face is one, and the copy keeps its
  // extension.
  const fs::path own = common / "Faces" / "Ann.jpg", ownHappy = common / "Faces" / "Happy" / "Ann.jpg";
  Touch(prog / "Faces" / "Hugo.jpg");
  Touch(prog / "Faces" / "Happy" / "Hugo.jpg");
  Touch(prog / "Faces" / "Odile.gif");
  // A stale happy face with another extension is placed here so the test can show it is removed.
  Touch(common / "Faces" / "Happy" / "Ann.gif");
  FileSearch search(host);
  StoreProfileFace(search, "Ann", Find("Hugo"));
  EXPECT_TRUE(fs::exists(own));
  EXPECT_TRUE(fs::exists(ownHappy));
  EXPECT_FALSE(fs::exists(common / "Faces" / "Happy" / "Ann.gif")) << "an older happy face goes";

  // Choosing the face already stored as Ann's must keep both files rather than delete them while
  // copying.
  StoreProfileFace(search, "Ann", own.string());
  EXPECT_TRUE(fs::exists(own));
  EXPECT_TRUE(fs::exists(ownHappy));

  // Odile is a .gif with no happy face, so the .jpg pair goes and Ann is left with no happy face.
  StoreProfileFace(search, "Ann", Find("Odile"));
  EXPECT_TRUE(fs::exists(common / "Faces" / "Ann.gif"));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_FALSE(fs::exists(ownHappy));

  // Removing the face takes away every file of Ann's, leaving the Happy folder empty.
  RemoveProfileFace(search, "Ann");
  EXPECT_TRUE(fs::is_empty(common / "Faces" / "Happy"));
  EXPECT_FALSE(fs::exists(common / "Faces" / "Ann.gif"));
}

}  // namespace
}  // namespace fh
