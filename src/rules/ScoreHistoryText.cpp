/*
 * Builds the score history as one plain-text table. It has a header row of names, the start
 * scores, a rule, one row per completed hand, another rule and the totals, and every cell is
 * centred by CentreField. A partnership game has two side columns, each 18 wide. Above them sit
 * four names 9 wide, in the order South, North, West, East, so each side's two names head its
 * column. Cutthroat gives one 9-wide column per playing seat. Points come from the score card as
 * text, and totals from the end scores it stored last.
 */
#include "rules/ScoreHistoryText.h"

#include <algorithm>
#include <vector>

namespace fh {

namespace {

constexpr int kSeatWidth = 9;
constexpr int kSideWidth = 18;
constexpr int kRuleWidth = 45;
constexpr const char* kLineEnd = "\r\n";
// The score card keeps a side's points in the entry of one of its seats.
constexpr int kNorthSouthEntry = kNorth;
constexpr int kWestEastEntry = kWest;
// Hands whose points were never recorded (a game restored from a file)
// show as a row of zeros; they are named as such.
constexpr const char* kNoOldScoring = " Old hand scoring no longer available";

// The label is centred in its own width, each field in `width`, and the row ends with CR LF.
std::string Row(const std::string& label, int labelWidth, const std::vector<std::string>& fields, int width) {
  std::string row = CentreField(label, labelWidth);
  for (const std::string& field : fields) row += CentreField(field, width);
  return row + kLineEnd;
}

}  // namespace

// "Tom" in a width of 9 gets (9-3)/2 = 3 blanks before it and 3 after; text of width characters or
// more is cut to the width.
std::string CentreField(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text.substr(0, static_cast<size_t>(width));
  std::string field(static_cast<size_t>(width - static_cast<int>(text.size())) / 2, ' ');
  field += text;
  field.resize(static_cast<size_t>(width), ' ');
  return field;
}

std::string ScoreHistoryText(const clsScorecard& scores, const SeatRoster& seats, const SeatNames& names) {
  const bool teams = scores.m_flgIsTeams;
  std::vector<int> columns;
  std::vector<std::string> heads;
  if (teams) {
    columns = {kNorthSouthEntry, kWestEastEntry};
    for (const Seat seat : {kSouth, kNorth, kWest, kEast}) heads.push_back(names[seat]);
  } else {
    for (Seat seat = kSouth; seat < kSeatCount; ++seat)
      if (!seats.IsNotPlaying(seat)) columns.push_back(seat);
    for (const int seat : columns) heads.push_back(names[seat]);
  }
  const int width = teams ? kSideWidth : kSeatWidth;
  auto fieldsOf = [&](auto valueOf) {
    std::vector<std::string> fields;
    for (const int column : columns) fields.push_back(valueOf(column));
    return fields;
  };
  const std::string rule = std::string(kRuleWidth, '-') + kLineEnd;

  std::string text = Row("Player:", kSeatWidth, heads, kSeatWidth);
  text += Row("Start at:", kSeatWidth, fieldsOf([&](int c) { return scores.GetScoreHistory(c, 0); }), width);
  text += rule;
  // Rows run from hand 1 to one less than the hands played, clamped to 1..kMaxHistoryHands. A
  // maximum of 5 lists hands 1 to 4, and before any hand one row is still shown.
  const int lastHand =
      std::clamp(scores.GetMaxHandsPlayed() - 1, 1, static_cast<int>(clsScorecard::kMaxHistoryHands));
  for (int hand = 1; hand <= lastHand; ++hand) {
    const std::vector<std::string> points = fieldsOf([&](int c) { return scores.GetScoreHistory(c, hand); });
    const std::string label = "Hand #" + std::to_string(hand) + (teams ? ":" : "");
    // A hand whose every column reads "0" is shown by the unrecorded message instead of its zeros.
    const bool unrecorded = std::all_of(points.begin(), points.end(), [](const std::string& p) { return p == "0"; });
    if (unrecorded)
      text += CentreField(label, kSeatWidth) + kNoOldScoring + kLineEnd;
    else
      text += Row(label, kSeatWidth, points, width);
  }
  text += rule;
  text += Row("Total:", kSeatWidth,
              fieldsOf([&](int c) { return std::to_string(scores.GetEndScoreHistory(c)); }), width);
  return text;
}

}  // namespace fh
