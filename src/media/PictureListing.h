#pragma once
// Lists the pictures of one folder kind ("Images", "Tables", "Decks",
// "Cards") across every folder the file search visits, so that a picture
// menu or a picker offers what the program, the applied skin, the plug-ins
// and the shared folder hold together.
#include <string>
#include <vector>

namespace fh {

class FileSearch;

// The names of the files that match `pattern` ("Images\butGameMenu*.gif":
// a folder, then a file pattern) in the search folders, each name once (the
// first folder in search order wins), in search order and then by name.
std::vector<std::string> ListMatchingFiles(FileSearch& search, const std::string& pattern);

// The pictures of a folder kind that a picker offers: ".gif", ".jpg", ".bmp"
// and ".png" files, without the larger variants made for 150 % drawing.
std::vector<std::string> ListPickerPictures(FileSearch& search, const std::string& folder);

}  // namespace fh
