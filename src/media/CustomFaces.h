#pragma once
// The faces a user gives a personality, kept under "Faces\Custom" (and its
// "Happy" sub-folder for the smiling face) by the personality's name.
#include <string>

namespace fh {

class FileSearch;

// Makes `chosen` the personality's face (happy: its smiling face) unless it
// is already the face the search finds for the name: any earlier custom face
// of the name (".gif", ".jpg", ".bmp") is removed and the chosen file copied
// in with its own extension. Failures, and a name that is no plain file
// name, leave things as they are.
void StoreCustomFace(FileSearch& search, const std::string& name, const std::string& chosen, bool happy);

}  // namespace fh
