#pragma once
// The faces a user gives a personality, kept under "Faces\Custom" (and its
// "Happy" sub-folder for the smiling face) by the personality's name, and
// the face the human player takes for his profile, kept under the common
// files' "Faces" by the player's name.
#include <string>

namespace fh {

class FileSearch;

// Makes `chosen` the personality's face (happy: its smiling face) unless it
// is already the face the search finds for the name: any earlier custom face
// of the name (".gif", ".jpg", ".bmp") is removed and the chosen file copied
// in with its own extension. Failures, and a name that is no plain file
// name, leave things as they are.
void StoreCustomFace(FileSearch& search, const std::string& name, const std::string& chosen, bool happy);

// Makes the face file `face` and its happy face (the file of the same name
// in the "Happy" folder beside it) the player's own: copied to the common
// "Faces" and "Faces/Happy" folders as "<player name><extension>". A face
// without a happy one leaves the player none. Failures, and a name that is
// no plain file name, leave things as they are.
void StoreProfileFace(FileSearch& search, const std::string& playerName, const std::string& face);

// Removes the player's own face and happy face (after he took a character's).
void RemoveProfileFace(FileSearch& search, const std::string& playerName);

}  // namespace fh
