/*
 * Scripted answers for the headless host: each modal call records what was shown, then takes the
 * front of its own queue, and falls back to a fixed default when that queue is empty. Sleep and
 * PumpEvents only move the virtual clock, and each pump runs the onPump script.
 */
#include "platform/core/HeadlessHost.h"

namespace fh {

HeadlessHost::HeadlessHost() = default;

void HeadlessHost::Sleep(int milliseconds) {
  // Zero or negative waits leave the clock alone, so a paced wait of 500 ms advances TickCount by
  // exactly 500.
  if (milliseconds > 0) m_clock += milliseconds;
}

void HeadlessHost::PumpEvents() {
  ++pumpCount;
  ++m_clock;  // time passes a little with every pump
  if (onPump) onPump();
}

int HeadlessHost::ShowMessage(const std::string& text, int buttons, const std::string& /*caption*/) {
  messages.push_back(text);
  if (!messageAnswers.empty()) {
    int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }
  // With no scripted answer, question boxes answer Yes and every other button set answers OK.
  switch (buttons) {
    case kButtonsYesNo:
    case kButtonsYesNoCancel:
      return kAnswerYes;
    default:
      return kAnswerOk;
  }
}

std::string HeadlessHost::InputBox(const std::string& prompt, const std::string& /*title*/,
                                   const std::string& defaultText) {
  messages.push_back(prompt);
  if (inputAnswers.empty()) return defaultText;
  std::string answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::string HeadlessHost::ShowFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  if (fileAnswers.empty()) return "";
  std::string answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

PrintOutcome HeadlessHost::PrintPages(const PrintJob& job) {
  printJobs.push_back(job);
  return printOutcome;
}

HandScoreAnswer HeadlessHost::ShowHandScore(const HandScoreNotice& notice) {
  handScores.push_back(notice);
  if (onHandScore) onHandScore();
  if (handScoreAnswers.empty()) return HandScoreAnswer::Continue;
  const HandScoreAnswer answer = handScoreAnswers.front();
  handScoreAnswers.pop_front();
  return answer;
}

}  // namespace fh
