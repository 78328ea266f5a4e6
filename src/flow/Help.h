#pragma once
// The program's help: pages of our own, installed in the "Help" folder of
// the program's data and opened in the user's browser, one page per topic.
#include <filesystem>

namespace fh {

class Host;
struct Paths;

enum class HelpTopic {
  Start,        // how to play with this program: the table, the menus and keys
  Rules,        // the rules of Five Hundred as the program plays them
  Customizing,  // skins, pictures and options
};

// The installed page of a topic.
std::filesystem::path HelpPage(const Paths& folders, HelpTopic topic);
// Opens the topic's page for the user.
void OpenHelp(Host& host, HelpTopic topic);

}  // namespace fh
