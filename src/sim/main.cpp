// fivehundred-sim: whole games between four computer seats, played through
// the real game flow with no window and no sound. Prints a summary of the
// games, the contracts and the speed; with --log, one JSON line per dealt hand.
// With --resume it first plays a saved game on to its end.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIEuchre.h"
#include "ai/Bot.h"
#include "cards/CardModel.h"
#include "cards/Deck.h"
#include "cards/Vocabulary.h"
#include "flow/Champion.h"
#include "flow/Core.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "options/OptionCheck.h"
#include "options/Opts.h"
#include "platform/core/TextUtil.h"
#include "players/Player.h"
#include "rules/Scorecard.h"
#include "rules/Trickcard.h"
#include "sim/Duplicate.h"
#include "sim/HandAnalysis.h"
#include "sim/HandRecorder.h"
#include "sim/Resume.h"

namespace {

using namespace fh;

constexpr const char* kProgram = "fivehundred-sim";

// Holds every setting of a run, starting from its default value. gamesGiven tells a --games given
// on the command line apart from the default of 100, which matters only with --resume. rulesGiven
// is what lets main refuse --variation and --options for a saved game that carries its own
// options.
struct Options {
  long games = 100;
  bool gamesGiven = false;
  // Zero here means no --seed was given. The parser refuses 0, and main replaces it with a value
  // taken from the clock, so every run starts from a non-zero seed.
  std::int32_t seed = 0;
  int variation = 200;
  bool rulesGiven = false;  // --variation or --options
  // Indexed S, W, N, E as --players lists them. These are only texts: PersonalityFrom turns them
  // into entrants once the core and its bot exist.
  std::array<std::string, 4> players{"Hugo", "Yvette", "Hugo", "Bettina"};
  std::string log;
  std::string optionString;  // applied after the variation
  std::string resume;        // a saved game to play on first
  bool analyse = false;      // double-dummy figures in the log and the summary
  bool duplicate = false;    // each game once per seating on the same deals
  int championEffort = Champion::kDefaultEffort;  // the Champion's deals and search, percent of the default
};

// The entrant number of the Champion in --players, beside the personalities
// 0..7; it sits in the character of Rusty.
constexpr int kChampionEntrant = 100;
constexpr int kChampionCharacter = 6;

// A one-line complaint about an option, and the exit status for it.
int BadOption(const std::string& option, const std::string& why) {
  std::cerr << kProgram << ": " << option << ": " << why << "\n";
  // Status 2 marks a bad command line, while --help gives 0. main passes either one straight out
  // as the exit status.
  return 2;
}

void Usage() {
  std::cout << "usage: " << kProgram
            << " [--resume FILE] [--games N] [--seed S] [--variation V] [--options STRING] [--players S,W,N,E]"
               " [--log FILE] [--analyse] [--duplicate] [--champion-effort P]\n"
               "  --resume FILE      play the saved game in FILE on to its end first; --games then\n"
               "                     counts the games after it (default none). The saved game keeps\n"
               "                     the rules it was saved with: --variation and --options are\n"
               "                     refused with a file that holds its options, and give the rules\n"
               "                     of one that holds none\n"
               "  --games N          games to play (default 100)\n"
               "  --seed S           starting state of the deal generator (default from the clock)\n"
               "  --variation V      200, 205, 210, 215 or Australian, American, Canadian, Cutthroat\n"
               "  --options STRING   game and scoring options applied after the variation,\n"
               "                     for example \"BM:1,Ink:Y,Redeal:IF,RB:H,DJ:L,8S:Y\"\n"
               "  --players S,W,N,E  personality names or numbers 0..7 for the four seats, or Champion:\n"
               "                     the fair player, which sees only its own seat's cards\n"
               "  --champion-effort P  the Champion's deals and search per decision, in percent of the\n"
               "                     default (100)\n"
               "  --log FILE         one JSON line per dealt hand\n"
               "  --analyse          solve every played hand with all cards in view: the log gives the\n"
               "                     maker's tricks after the exchange (dd_tricks) and, per play, the\n"
               "                     tricks the player's side could still take before and after it\n"
               "                     (dd); the summary gives the tricks lost to mistakes per hand\n"
               "  --duplicate        play each game twice on the same deals with the partnerships\n"
               "                     swapped (with three players, three times with the players moved\n"
               "                     round the table); the deals come from their own stream, and the\n"
               "                     summary gives each side's edge with a 95% confidence interval\n";
}

// A whole text that is a decimal number (with an optional sign).
bool IsNumber(const std::string& text) {
  // A leading sign is skipped before the digits are checked. A lone sign or an empty text fails.
  // More than ten digits also fail: "+12345678901" has eleven and is refused.
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i >= text.size() || text.size() - i > 10) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int VariationFrom(const std::string& text) {
  // A name matches in any case, and a number must match its text exactly. "cutthroat" and "215"
  // both give 215, while "Aus" gives -1.
  static const std::pair<const char*, int> names[] = {
      {"Australian", 200}, {"American", 205}, {"Canadian", 210}, {"Cutthroat", 215}};
  for (const auto& [name, number] : names)
    if (EqualsNoCase(text, name) || text == std::to_string(number)) return number;
  return -1;
}

// Returns -1 when the options are fine, else the exit status.
int ParseOptions(int argc, char** argv, Options& options, bool& seedGiven) {
  // Flags without a value are handled first and continue. Every other accepted option takes the
  // next argument as its value. If an option is repeated, the last one given wins.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Returning 0, which is not -1, makes main exit with success before any core is built.
    if (option == "--help" || option == "-h") {
      Usage();
      return 0;
    }
    if (option == "--analyse") {
      options.analyse = true;
      continue;
    }
    if (option == "--duplicate") {
      options.duplicate = true;
      continue;
    }
    // Unknown options must be refused here, before a value is taken. Otherwise the next argument
    // would be swallowed as a value.
    if (option != "--games" && option != "--seed" && option != "--variation" && option != "--options" &&
        option != "--players" && option != "--log" && option != "--resume" && option != "--champion-effort")
      return BadOption(option, "unknown option");
    if (i + 1 >= argc) return BadOption(option, "needs a value");
    const std::string value = argv[++i];
    if (option == "--games") {
      if (!IsNumber(value) || ToLong(value) < 1) return BadOption(option, "not a positive number: " + value);
      options.games = ToLong(value);
      options.gamesGiven = true;
    } else if (option == "--seed") {
      const long seed = ToLong(value);
      // The range check refuses 0 and -2147483648, so every accepted value fits int32_t and is
      // non-zero. A non-number fails through IsNumber, whatever ToLong made of it.
      if (!IsNumber(value) || seed == 0 || seed > 2147483647L || seed < -2147483647L)
        return BadOption(option, "not a non-zero 32-bit number: " + value);
      options.seed = static_cast<std::int32_t>(seed);
      seedGiven = true;
    } else if (option == "--variation") {
      options.variation = VariationFrom(value);
      if (options.variation < 0) return BadOption(option, "unknown variation: " + value);
      options.rulesGiven = true;
    } else if (option == "--options") {
      options.optionString = value;
      options.rulesGiven = true;
    } else if (option == "--players") {
      // Exactly four comma-separated entries are needed, each trimmed. Whether they name real
      // personalities is checked only later in main.
      const std::vector<std::string> names = Split(value, ',');
      if (names.size() != 4) return BadOption(option, "needs four seats S,W,N,E: " + value);
      for (int seat = 0; seat < 4; ++seat) options.players[seat] = Trim(names[seat]);
    } else if (option == "--resume") {
      options.resume = value;
    } else if (option == "--champion-effort") {
      if (!IsNumber(value) || ToLong(value) < 1) return BadOption(option, "not a positive number: " + value);
      options.championEffort = static_cast<int>(ToLong(value));
    } else {
      options.log = value;
    }
  }
  return -1;
}

// The personality number of a name or number, kChampionEntrant for the
// Champion, or -1.
int PersonalityFrom(clsBot& bot, const std::string& text) {
  // The Champion's name is tried first. After that, a number must lie in 0..kPersonalities-1, and
  // any other text is compared with each personality's name, ignoring case.
  if (EqualsNoCase(text, kChampionName)) return kChampionEntrant;
  if (IsNumber(text)) {
    const long n = ToLong(text);
    return n >= 0 && n < clsBot::kPersonalities ? static_cast<int>(n) : -1;
  }
  for (int pers = 0; pers < clsBot::kPersonalities; ++pers)
    if (EqualsNoCase(bot.GetName(pers), text)) return pers;
  return -1;
}

struct Tally {
  long bid = 0, made = 0, failed = 0;
};

// The tricks each seat's plays gave away against double-dummy play.
struct Mistakes {
  std::array<long, kSeatCount> lost{};
  std::array<long, kSeatCount> hands{};
  long analysed = 0;
  // This is a running total over analysed hands; PrintMistakes divides it by analysed to give the
  // average.
  double makerTricks = 0;

  void Add(const sim::HandAnalysis& analysis) {
    ++analysed;
    makerTricks += analysis.makerTricks;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (analysis.sittingOut[seat]) continue;
      lost[seat] += analysis.lost[seat];
      ++hands[seat];
    }
  }
};

// Seats with no analysed hands are left out. Seats under the same personality are pooled: Hugo at
// S (30 lost in 100 hands) and at N (10 in 100) prints Hugo 0.200.
void PrintMistakes(const Mistakes& mistakes, const std::array<std::string, kSeatCount>& personalities) {
  const auto perHand = [](long lost, long hands) { return hands ? static_cast<double>(lost) / hands : 0.0; };
  std::printf("double dummy: %ld hands analysed, maker's side could take %.2f tricks after the exchange\n",
              mistakes.analysed, mistakes.analysed ? mistakes.makerTricks / mistakes.analysed : 0.0);
  std::printf("tricks lost to mistakes per hand, by seat:");
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (mistakes.hands[seat])
      std::printf(" %s %.3f", GetSeatName(seat).c_str(), perHand(mistakes.lost[seat], mistakes.hands[seat]));
  std::printf("\ntricks lost to mistakes per hand, by personality:");
  std::map<std::string, std::pair<long, long>> byName;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!mistakes.hands[seat]) continue;
    byName[personalities[seat]].first += mistakes.lost[seat];
    byName[personalities[seat]].second += mistakes.hands[seat];
  }
  for (const auto& [name, tally] : byName) std::printf(" %s %.3f", name.c_str(), perHand(tally.first, tally.second));
  std::printf("\n");
}

struct Summary {
  long hands = 0;
  std::map<std::string, long> redeals;
  std::map<std::string, Tally> contracts;
  std::map<std::string, long> wins;

  void Add(const sim::HandRecord& r) {
    ++hands;
    // A thrown-in deal counts as dealt under its reason. It is kept out of the contract table.
    if (!r.redeal.empty()) {
      ++redeals[r.redeal];
      return;
    }
    const std::string& c = r.contractText;
    // The kind is read from the contract text. "M" is Misere and "O" is Open Misere. A text longer
    // than two characters ending in "NT", such as "10NT", is No Trump. Anything else, such as
    // "7H", counts as a suit contract.
    const std::string kind = c == "M"                                           ? "Misere"
                             : c == "O"                                         ? "Open Misere"
                             : (c.size() > 2 && c.substr(c.size() - 2) == "NT") ? "No Trump"
                                                                                : "suit";
    Tally& tally = contracts[kind];
    ++tally.bid;
    int taken = r.taken[r.maker];
    const int partner = (r.maker + 2) % 4;
    // With two sides, the partner's tricks count too unless someone played alone. The partner sits
    // two seats on: maker 1 gives partner 3.
    if (r.scores.size() == 2 && r.alone < 0) taken += r.taken[partner];  // a partnership's tricks
    const bool misere = kind == "Misere" || kind == "Open Misere";
    // A misere is made only with no tricks taken. Any other contract needs at least the number
    // ToLong reads from its text.
    const bool made = misere ? taken == 0 : taken >= ToLong(c);
    ++(made ? tally.made : tally.failed);
  }
};

// The wins keys looked up here are the ones main writes: NS/WE with partnerships, otherwise S, W
// and E. A side that never won prints 0.
void PrintSummary(const Summary& summary, long games, double seconds, bool teams) {
  std::printf("games: %ld\n", games);
  long redealt = 0;
  for (const auto& [reason, count] : summary.redeals) redealt += count;
  // Played hands are worked out as dealt minus redealt, since Summary::Add counts every record in
  // hands.
  std::printf("hands: %ld dealt, %ld played, %ld redealt", summary.hands, summary.hands - redealt, redealt);
  if (redealt > 0) {
    const char* sep = " (";
    for (const auto& [reason, count] : summary.redeals) {
      std::printf("%s%s %ld", sep, reason.c_str(), count);
      sep = ", ";
    }
    std::printf(")");
  }
  std::printf("\ngames won:");
  const std::vector<std::pair<std::string, std::string>> sides =
      teams ? std::vector<std::pair<std::string, std::string>>{{"NS", "North/South"}, {"WE", "West/East"}}
            : std::vector<std::pair<std::string, std::string>>{{"S", "South"}, {"W", "West"}, {"E", "East"}};
  for (const auto& [key, name] : sides) {
    const auto it = summary.wins.find(key);
    std::printf(" %s %ld", name.c_str(), it == summary.wins.end() ? 0L : it->second);
  }
  std::printf("\ncontracts      bid     made   failed\n");
  for (const char* kind : {"suit", "No Trump", "Misere", "Open Misere"}) {
    const auto it = summary.contracts.find(kind);
    const Tally tally = it == summary.contracts.end() ? Tally{} : it->second;
    std::printf("  %-11s %6ld   %6ld   %6ld\n", kind, tally.bid, tally.made, tally.failed);
  }
  // Both rates guard against zero, so a run with no hands or no measurable time prints 0 rather
  // than dividing by zero.
  const double perHand = summary.hands ? seconds * 1000.0 / static_cast<double>(summary.hands) : 0.0;
  const double perSecond = seconds > 0 ? static_cast<double>(summary.hands) / seconds : 0.0;
  std::printf("time: %.3f s, %.4f ms per hand, %.0f hands per second\n", seconds, perHand, perSecond);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool seedGiven = false;
  if (const int status = ParseOptions(argc, argv, options, seedGiven); status >= 0) return status;
  // Milliseconds modulo 2147483646, plus 1, always lands in 1..2147483646. That is inside the
  // range the parser accepts for --seed.
  if (!seedGiven) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    options.seed =
        static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 2147483646L) + 1;
  }

  // The recorder is the core's host, so the flow's turn and prompt calls reach it. It is attached
  // after CreateAll so that it can read the finished core.
  sim::HandRecorder host;
  Core core(host);
  core.CreateAll();
  host.Attach(core);

  // Checked before anything is applied: the options object itself skips
  // what it does not understand.
  if (const auto fault = FindBadOption(*core.opts, options.optionString))
    return BadOption("--options", fault->entry + ": " + fault->reason);

  // Personalities are resolved only now because names are looked up through the core's bot.
  std::array<int, 4> pers{};
  for (int seat = 0; seat < 4; ++seat) {
    pers[seat] = PersonalityFrom(*core.bot, options.players[seat]);
    if (pers[seat] < 0) return BadOption("--players", "unknown personality: " + options.players[seat]);
  }
  // The saved game is tried before the log is opened: a file that cannot
  // be loaded leaves nothing behind.
  if (!options.resume.empty() && options.duplicate)
    return BadOption("--duplicate", "a resumed game cannot be played again on its deals");
  sim::Resumable resumable;
  if (!options.resume.empty()) {
    // The variation and option string are passed as the rules for a file that names none. A
    // failure stops the run here, before the log file is created.
    resumable = sim::ReadResumable(options.resume, options.variation, options.optionString);
    if (!resumable.game) return BadOption("--resume", options.resume + ": " + resumable.error);
    if (options.rulesGiven && resumable.game->optionsForm != SavedOptionsForm::None)
      return BadOption("--resume", options.resume + ": the saved game holds its own rules; --variation and "
                                                    "--options cannot change them");
  }
  // Without --resume, this is --games. With it, the saved game counts as one game, plus --games
  // only when given. So "--resume f --games 5" plays 6, and "--resume f" alone plays 1.
  const long gamesToPlay = !resumable.game ? options.games : 1 + (options.gamesGiven ? options.games : 0);

  std::ofstream log;
  if (!options.log.empty()) {
    // An existing log is truncated. Opening it only after all checks means a refused command line
    // leaves any old log untouched.
    log.open(options.log, std::ios::out | std::ios::trunc);
    if (!log) return BadOption("--log", "cannot write " + options.log);
  }

  core.scorecard->SetVariation(options.variation, false);
  core.opts->SetOptsString(options.optionString);
  // South is a computer seat too: it decides with the coach's personality.
  Champion& champion = core.engine->TheChampion();
  champion.SetEffort(options.championEffort);
  // The Champion borrows a personality's character, so seat names and South's help style still
  // have a valid personality index.
  const auto character = [](int entrant) { return entrant == kChampionEntrant ? kChampionCharacter : entrant; };
  // South is always named "Simulator" and plays with the help style of its entrant's character.
  // Each seat is also told whether the Champion plays it. Duplicate runs call this again for every
  // seating.
  const auto seatPlayers = [&core, &champion, &character](const std::array<int, kSeatCount>& seating) {
    core.player->SetPosition(0, "Simulator");
    core.table->m_iHelpStyle = character(seating[0]);
    champion.SetCoach(seating[0] == kChampionEntrant);
    for (int seat = 1; seat <= 3; ++seat) {
      core.player->SetPosition(seat, core.bot->GetName(character(seating[seat])));
      champion.SetSeat(seat, seating[seat] == kChampionEntrant);
    }
  };
  const auto entrantName = [&core](int entrant) {
    return entrant == kChampionEntrant ? std::string(kChampionName) : core.bot->GetName(entrant);
  };
  seatPlayers(pers);
  // Deals, general randomness and the AI all start from the same seed. With --duplicate, each deal
  // is reseeded in onDeal instead.
  core.deck->SeedRandom(options.seed, host.TickCount());
  core.deck->SeedGeneralRandom(static_cast<unsigned>(options.seed));
  core.ai->SeedRandom(static_cast<unsigned>(options.seed));
  // No delay and automatic play-out let NewGame run a whole game with no pauses.
  core.engine->m_sngDelaySecs = 0.0f;
  core.engine->m_flgAutoPlayout = true;

  if (resumable.game) std::printf("resume: %s\n", options.resume.c_str());
  std::printf("variation: %s\nseed: %ld\nplayers: S %s, W %s, N %s, E %s\n",
              resumable.game ? resumable.variation.c_str()
                             : core.scorecard->GetVariationString(options.variation).c_str(),
              static_cast<long>(options.seed),
              entrantName(pers[0]).c_str(), entrantName(pers[1]).c_str(), entrantName(pers[2]).c_str(),
              entrantName(pers[3]).c_str());
  if (!options.optionString.empty()) std::printf("options: %s\n", options.optionString.c_str());
  // The header is flushed before the long run, so it appears even while the games are still going.
  std::fflush(stdout);

  Summary summary;
  Mistakes mistakes;
  // The solver exists only with --analyse. Whether it exists is also what switches analysis on in
  // onRecord.
  std::optional<analysis::Solver> solver;
  if (options.analyse) solver.emplace();
  std::vector<Seat> playing;
  std::array<std::string, kSeatCount> names;
  // Seats sitting out are left out of playing, which is kept in seat order from South. Its last
  // seat is the dealer each duplicate seating starts from.
  for (Seat seat = kSouth; seat < kSeatCount; ++seat) {
    names[seat] = entrantName(pers[seat]);
    if (!core.player->IsNotPlaying(seat)) playing.push_back(seat);
  }
  sim::DuplicateTally duplicate(core.scorecard->m_flgIsTeams, playing, names);
  const int seatings = options.duplicate ? duplicate.Seatings() : 1;
  int seating = 0;
  long dealGame = 0;
  int dealInGame = 0;
  // Every finished record feeds the summary, then the duplicate tally under the current seating,
  // then the solver. Each log line is flushed at once, so a run that is stopped still leaves whole
  // lines.
  host.onRecord = [&](const sim::HandRecord& record) {
    summary.Add(record);
    if (options.duplicate) duplicate.AddHand(seating, record);
    std::optional<sim::HandAnalysis> dd;
    if (solver) {
      const clsScorecard& rules = *core.scorecard;
      dd = sim::AnalyseHand(record, rules.m_flgIsTeams, {rules.IsDeclareJoker(), rules.GetDeclareSuitIfNotLed()},
                            *solver);
      if (dd) mistakes.Add(*dd);
    }
    // With a solver, dd is passed even when empty. ToJson is then told that figures were asked
    // for.
    if (log.is_open()) log << sim::HandRecorder::ToJson(record, solver ? &dd : nullptr) << "\n" << std::flush;
  };

  // The saved game goes on as the first game's first deal starts.
  std::string resumeError;
  bool resumePending = resumable.game.has_value();
  // This runs as each deal starts. For duplicate runs, the deck seed comes from the run seed, the
  // deal game and the deal's index. So the second deal of deal game 3 matches in every seating.
  host.onDeal = [&] {
    // Each deal of a game from its own seed, the same in every seating.
    if (options.duplicate) core.deck->SeedRandom(sim::DuplicateDealSeed(options.seed, dealGame, ++dealInGame), 0);
    if (!resumePending) return true;
    resumePending = false;
    bool handInProgress = false;
    // The saved game is restored at most once, at the first deal. If that fails, shutting down
    // lets NewGame return, and the loop reports the error. The returned flag tells the recorder
    // whether the restored hand is played from here.
    resumeError = sim::RestoreAtDeal(core, *resumable.game, handInProgress);
    if (!resumeError.empty()) core.engine->m_flgShuttingDown = true;
    return handInProgress;
  };

  const auto start = std::chrono::steady_clock::now();
  long games = 0;
  // The loop runs each game once per seating. Ten games of a team game with --duplicate make 20
  // iterations.
  for (long game = 1; game <= gamesToPlay * seatings; ++game) {
    if (options.duplicate) {
      // Every seating of a game starts from the same dealer and deals.
      seating = static_cast<int>((game - 1) % seatings);
      dealGame = (game - 1) / seatings + 1;
      dealInGame = 0;
      seatPlayers(sim::SeatingFor(pers, playing, seating));
      // Every seating starts with the same dealer, so the reseeded deals reach the same seats.
      core.player->SetDealer(playing.back());
    }
    host.SetGame(static_cast<int>(game));
    // The whole game is played here, with records delivered through the host callbacks until it
    // ends.
    core.engine->NewGame();
    if (!resumeError.empty()) {
      // The scratch game took the file but the running one did not: nothing
      // of it is kept.
      log.close();
      std::error_code ignored;
      if (!options.log.empty()) std::filesystem::remove(options.log, ignored);
      return BadOption("--resume", options.resume + ": " + resumeError);
    }
    const int winner = core.engine->LastWinner();
    // The winner is passed on so the recorder can complete the game's last hand before the win is
    // tallied.
    host.GameOver(winner);
    ++games;
    // The side key is NS or WE for partnerships. Otherwise it is the first letter of the winning
    // seat's name, matching the keys PrintSummary looks up.
    const std::string side =
        winner == kSideNorthSouth ? "NS" : winner == kSideWestEast ? "WE" : GetSeatName(winner).substr(0, 1);
    ++summary.wins[side];
    if (options.duplicate) {
      duplicate.AddGameWon(seating, winner);
      // A game's duplicate result is closed only after its last seating has been played.
      if (seating == seatings - 1) duplicate.EndGame();
    }
  }
  // The time covers only the game loop, not the setup or the checks before it.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintSummary(summary, games, seconds, core.scorecard->m_flgIsTeams);
  if (options.duplicate) duplicate.Print(stdout);
  if (options.analyse) {
    std::array<std::string, kSeatCount> personalities;
    for (int seat = 0; seat < kSeatCount; ++seat) personalities[seat] = entrantName(pers[seat]);
    PrintMistakes(mistakes, personalities);
  }
  return 0;
}
