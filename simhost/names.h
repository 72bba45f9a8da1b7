// Words for the tools' messages: a count with its noun in the right number, and the names nearest to
// one that is not there, so that a mistyped name in a scenario or on the command line says what was
// meant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simhost {

// "1 element", "2 elements", "0 mouse areas": the plural adds an "s" unless one is given.
std::string Count(long long n, std::string_view singular, std::string_view plural = {});
// The noun alone, for a count printed in a column of its own.
std::string Noun(long long n, std::string_view singular, std::string_view plural = {});

// A number as a message shows it: "0.25", "4", "1140.5" (up to ten significant digits).
std::string Decimal(double v);

// Up to `most` of `names` nearest to `wanted`, nearest first (names of equal nearness in their
// order): a name that contains `wanted` (any case) first, then by edit distance to the whole name or
// to one of its words. Only names about as near as the nearest are kept, so that a clear match is not
// drowned by guesses, and none farther than half the wanted name. Empty names are never offered.
std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& names,
                                      std::size_t most = 5);

// "; the nearest: "speed knob", "speed knob pull"" for a message about `wanted`, or "" when `names`
// holds none.
std::string NearestNamesText(std::string_view wanted, const std::vector<std::string>& names);

} // namespace simhost
