#include "players/RatingTitle.h"

#include <array>

namespace fh {

namespace {

// A rank is earned with at least `games` finished games; its class follows
// the share of games won.
struct Rank {
  int games;
  const char* name;
};
constexpr std::array<Rank, 5> kRanks{{
    {200, "Grandmaster"},
    {100, "Champion"},
    {50, "Master"},
    {20, "Challenger"},
    {5, "Apprentice"},
}};

struct ClassBound {
  double share;
  const char* name;
};
constexpr std::array<ClassBound, 4> kClasses{{
    {0.8, "1st Class"},
    {0.7, "2nd Class"},
    {0.6, "3rd Class"},
    {0.5, "Improving"},
}};
constexpr const char* kLowestClass = "Learning";

constexpr int kWorldChampionGames = 300;
constexpr double kWorldChampionShare = 0.9;
constexpr double kLuckyShare = 0.5;

}  // namespace

std::string RatingTitle(int wins, int losses) {
  const long games = static_cast<long>(wins) + losses;
  if (games <= 0) return "First-timer";
  const double share = static_cast<double>(wins) / static_cast<double>(games);
  // Strictly more than nine in ten games won.
  if (games >= kWorldChampionGames && share > kWorldChampionShare) return "World Champion";
  for (const Rank& rank : kRanks) {
    if (games < rank.games) continue;
    for (const ClassBound& bound : kClasses)
      if (share >= bound.share) return std::string(rank.name) + " " + bound.name;
    return std::string(rank.name) + " " + kLowestClass;
  }
  return share >= kLuckyShare ? "Beginner's luck" : "Rookie";
}

}  // namespace fh
