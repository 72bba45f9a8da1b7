// The words of the tools' messages: counts in the right number and the names nearest a mistyped one.
#include "simhost/names.h"

#include <gtest/gtest.h>

namespace {

using simhost::Count;
using simhost::NearestNames;
using Names = std::vector<std::string>;

TEST(Words, ACountTakesItsNounInTheRightNumber) {
  EXPECT_EQ(Count(0, "element"), "0 elements");
  EXPECT_EQ(Count(1, "element"), "1 element");
  EXPECT_EQ(Count(2, "mouse area"), "2 mouse areas");
  EXPECT_EQ(Count(1, "expectation"), "1 expectation");
  EXPECT_EQ(Count(3, "child", "children"), "3 children");
}

TEST(Words, TheNearestNamesComeFirstAndGuessesStayOut) {
  const Names gauges = {"Baro", "FCU", "FD", "SD", "PFD", "ND", "ND Fake", "MCDU", "Stdby Altimeter"};
  const Names areas = {"speed knob down",
                       "speed knob up",
                       "speed knob push/pull",
                       "heading knob push/pull",
                       "altitude knob down",
                       "altitude knob up",
                       "AP1"};
  const struct {
    const char* wanted;
    const Names& names;
    Names nearest;
  } cases[] = {
      {"PDF", gauges, {"PFD", "FD", "SD", "ND"}},                      // two letters swapped count as one edit
      {"stdby altimeter", gauges, {"Stdby Altimeter"}},                // any case
      {"Fake", gauges, {"ND Fake"}},                                   // a part of the name
      {"speed knbo pull", areas, {"speed knob push/pull"}},            // word by word
      {"alt knob", areas, {"altitude knob down", "altitude knob up"}}, // a word's beginning
      {"ap1", areas, {"AP1"}},
      {"NoSuchThing", gauges, {}}, // nothing near: no guesses
  };
  for (const auto& c : cases) EXPECT_EQ(NearestNames(c.wanted, c.names), c.nearest) << c.wanted;
}

TEST(Words, AtMostTheAskedNumberOfNamesAndNeverAnEmptyOne) {
  const Names names = {"", "A1", "A2", "A3", "A4", "A5", "A6", "A1"};
  EXPECT_EQ(NearestNames("A", names, 3), (Names{"A1", "A2", "A3"}));
  EXPECT_EQ(NearestNames("A1", names), (Names{"A1", "A2", "A3", "A4", "A5"}));
  EXPECT_EQ(simhost::NearestNamesText("x", {}), "");
}

} // namespace
