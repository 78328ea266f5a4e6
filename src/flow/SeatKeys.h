#pragma once
// The option keys "N", "W" and "E": which computer player sits in North,
// West and East, written "<name>-<personality>(S<skill>M<memory>P<predict>A<aggress>)".
#include <string>

namespace fh {

class Core;

// Applies one seat entry: the named player takes the seat with the given
// personality (when it is not already there), and a value with levels sets
// that personality's four levels. "<number>(" seats the personality of that
// number under its current name; a value without "-" is the seat's player
// name alone.
void ApplySeatEntry(Core& core, int seat, const std::string& value);
// The seat's player name, "-" and its personality's roster text without
// commas.
std::string ReadSeatEntry(Core& core, int seat);

// Needs the seats, the personalities, the table and the options.
void RegisterSeatKeys(Core& core);

}  // namespace fh
