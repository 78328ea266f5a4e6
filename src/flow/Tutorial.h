#pragma once
// The introductory tutorial: a page script shown a page at a time in the
// chat panel while two prepared hands are played through the ordinary flow,
// with the human held to the coach's choices.
//
// The page counter is the engine's m_iTutorialStep (0: no tutorial). Pages
// turn as the hand goes on, but never past the page that closes the hand:
// page 10 after the first hand (it selects the second hand), page 18 after
// the second (the tutorial command then ends the tutorial). After each of
// the two hands the flow waits for a click on the closing page and then runs
// the tutorial command.
#include <filesystem>
#include <string>

namespace fh {

class Core;

// The tutorial's files, in the folder "SaveGame" of the program's data.
inline constexpr const char* kTutorialLessons = "X101Lessons.txt";
inline constexpr const char* kTutorialFirstHand = "X101Hand.txt";
inline constexpr const char* kTutorialSecondHand = "X101Hand2.txt";

inline constexpr int kTutorialOff = 0;
inline constexpr int kTutorialFirstPage = 1;
// Shown when the first hand ends; a new game on this page plays the second hand.
inline constexpr int kTutorialSecondHandPage = 10;
// Shown when the second hand has been scored.
inline constexpr int kTutorialLastPage = 18;

std::filesystem::path TutorialFile(const Core& core, const char* name);

bool TutorialRuns(const Core& core);

// The tutorial command: starts the tutorial, hands over to the second hand
// (on page 10) or ends the tutorial (any other page).
void StartOrStopTutorial(Core& core);
// The main menu's request: kept during start-up (the end of start-up acts
// on it), otherwise the tutorial starts at once.
void RequestTutorial(Core& core);
// The end of start-up: starts the tutorial when it was requested.
void StartRequestedTutorial(Core& core);

// Shows line `page` of the page script in the chat panel (the last line
// when the script is shorter).
void ShowTutorialPage(Core& core, int page);

// After every deal: the opening pages of either hand. False when the
// learner abandoned the opening (a new game is wanted).
bool RunTutorialOpening(Core& core);
// Before the hand loop of a new game: the prepared hand of the current page.
void LoadTutorialHand(Core& core);

// The events that turn pages.
void TutorialBidPrompt(Core& core);
void TutorialRoundEnded(Core& core);
void TutorialExchangeBegins(Core& core);
void TutorialPlayPrompt(Core& core);
void TutorialLastTrick(Core& core);
// The hand has been scored: the next page, then (in place of the score
// window's Continue) a click, and on a closing page the tutorial command.
void TutorialHandScored(Core& core);

// The coach's choices the learner must make; "" when the choice is the
// coach's, else the refusal to show.
std::string TutorialBidRefusal(Core& core, int bid);
std::string TutorialDiscardRefusal(Core& core, const std::string& selection);

}  // namespace fh
