#pragma once
// The title a player earns from the games won and lost offline.
#include <string>

namespace fh {

// From "First-timer" (no finished game) through "Rookie", the Apprentice,
// Challenger, Master, Champion and Grandmaster classes to "World Champion".
std::string RatingTitle(int wins, int losses);

}  // namespace fh
