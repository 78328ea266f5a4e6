/*
 * Binds each option key of the engine, the table and the players to a reader and a writer, so
 * loading options writes straight into their fields and saving reads the fields back. Every
 * callback captures its field or object by reference, so those objects must outlive the option
 * store's use of the callbacks. Flag and Number bind a list of keys to one bool or int. The
 * pacing, practice and concession keys need their own parsing, so they register their own lambdas.
 * RegisterEngineKeys is the one entry point: it registers the three groups, then the taunt
 * frequency.
 */
#include "flow/EngineKeys.h"

#include <cmath>
#include <initializer_list>

#include "flow/Core.h"
#include "flow/Difficulty.h"
#include "flow/Engine.h"
#include "flow/Table.h"
#include "options/OptionValues.h"
#include "options/Opts.h"
#include "players/Player.h"

namespace fh {
namespace {

// "De" and "AT" are written in hundredths.
constexpr double kHundredths = 100.0;
// A play delay above this many seconds is taken for a slip and becomes one second.
constexpr double kLongestDelaySecs = 10.0;
constexpr float kFallbackDelaySecs = 1.0f;

// "CP": practice options allowed, allowed with confirmation, or not allowed.
constexpr const char* kPracticeAllowed = "F";
constexpr const char* kPracticeConfirmed = "T";
constexpr const char* kPracticeOff = "N";
// "CT": conceding guaranteed tricks asks first.
constexpr const char* kConcedeAsking = "P";

// Every key in the list reads and writes the same bool, so an alias and its main key share one
// field and the last one loaded wins.
void Flag(clsOpts& opts, std::initializer_list<const char*> keys, bool& flag) {
  for (const char* key : keys)
    opts.RegisterKey(key, {[&flag](const std::string& v) { flag = ParseOptionFlag(v); },
                           [&flag] { return OptionFlagText(flag); }});
}

// The same binding as Flag, for an int; no range check is made here, so "AP" and "Hlp" take
// whatever number is parsed.
void Number(clsOpts& opts, std::initializer_list<const char*> keys, int& number) {
  for (const char* key : keys)
    opts.RegisterKey(key, {[&number](const std::string& v) { number = ParseOptionNumber(v); },
                           [&number] { return std::to_string(number); }});
}

// A fraction kept as hundredths in the option string.
std::string HundredthsText(double value) { return std::to_string(std::lround(value * kHundredths)); }

void RegisterPacingKeys(clsOpts& opts, clsEngine& engine) {
  opts.RegisterKey("De", {[&engine](const std::string& v) {
                            const double secs = ParseOptionNumber(v) / kHundredths;
                            // For example "150" gives 1.5 seconds, while "1200" gives 12, which is
                            // over the limit and becomes 1 second. Saving rounds to the nearest
                            // hundredth, so 1.5 is written back as "150".
                            engine.m_sngDelaySecs = secs > kLongestDelaySecs ? kFallbackDelaySecs : static_cast<float>(secs);
                          },
                          [&engine] { return HundredthsText(engine.m_sngDelaySecs); }});
  Number(opts, {"AP"}, engine.m_flgAutoplayModeLast);
  Flag(opts, {"HL"}, engine.m_flgHighlight);
  Flag(opts, {"PA"}, engine.m_flgPlayAhead);
  Flag(opts, {"Menu"}, engine.m_flgMenuOnStartup);
}

void RegisterPracticeKeys(clsOpts& opts, clsEngine& engine) {
  opts.RegisterKey("CP", {[&engine](const std::string& v) {
                            // Any value but "N" allows practice, and only "T" adds confirmation.
                            // An unrecognised value therefore reads as allowed without
                            // confirmation and is saved back as "F".
                            engine.flgAllowPractice = v != kPracticeOff;
                            engine.flgConfirmPractice = v == kPracticeConfirmed;
                          },
                          [&engine] {
                            if (!engine.flgAllowPractice) return kPracticeOff;
                            return engine.flgConfirmPractice ? kPracticeConfirmed : kPracticeAllowed;
                          }});
  Flag(opts, {"CdPts"}, engine.flgConcedePoints);
  // Asking first goes with conceding points and guaranteed tricks.
  auto confirm = [&engine](bool on) {
    engine.m_flgConfirmConcede = on;
    // Turning confirmation on also switches on both kinds of concession. Turning it off leaves
    // them as they were.
    if (on) engine.flgConcedePoints = engine.flgConcedeTricks = true;
  };
  // Both "CT" and "Confirm" write m_flgConfirmConcede, so whichever of the two is loaded last
  // decides whether a concession asks first.
  opts.RegisterKey("CT", {[&engine, confirm](const std::string& v) {
                            if (v == kConcedeAsking) {
                              confirm(true);
                              return;
                            }
                            engine.m_flgConfirmConcede = false;
                            engine.flgConcedeTricks = ParseOptionFlag(v);
                          },
                          [&engine] {
                            // While asking is on, "P" is written and the trick switch itself is
                            // not saved; it is already true from confirm(true).
                            return engine.m_flgConfirmConcede ? std::string(kConcedeAsking)
                                                              : OptionFlagText(engine.flgConcedeTricks);
                          }});
  opts.RegisterKey("Confirm", {[confirm](const std::string& v) { confirm(ParseOptionFlag(v)); },
                               [&engine] { return OptionFlagText(engine.m_flgConfirmConcede); }});
}

void RegisterTableKeys(Core& core, clsOpts& opts, clsTable& table) {
  Flag(opts, {"AH"}, table.m_flgAutoHintMode);
  Flag(opts, {"Prompt"}, table.m_flgViewPrompt);
  Number(opts, {"Hlp"}, table.m_iHelpStyle);
  // A new level seats its opponents; the level already in force changes nothing.
  for (const char* key : {"D", "*D"})
    opts.RegisterKey(key, {[&core, &table](const std::string& v) {
                             const int level = ParseOptionNumber(v);
                             // Skipping the level already in force avoids reseating the opponents
                             // each time options are reloaded.
                             if (level != table.m_iDifficulty) setDifficulty(core, level, false);
                           },
                           [&table] { return std::to_string(table.m_iDifficulty); }});
}

}  // namespace

void RegisterEngineKeys(Core& core) {
  clsOpts& opts = *core.opts;
  RegisterPacingKeys(opts, *core.engine);
  RegisterPracticeKeys(opts, *core.engine);
  RegisterTableKeys(core, opts, *core.table);
  clsPlayer& players = *core.player;
  // "AT" is in hundredths like "De": "25" gives 0.25, and the frequency is written back rounded to
  // a whole number of hundredths.
  opts.RegisterKey("AT", {[&players](const std::string& v) { players.m_fltTauntFrequency = ParseOptionNumber(v) / kHundredths; },
                          [&players] { return HundredthsText(players.m_fltTauntFrequency); }});
}

}  // namespace fh
