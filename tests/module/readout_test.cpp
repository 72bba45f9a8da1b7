// Texts formatted only on change: the element always shows what the last SHOW to it asked for, and
// an update whose inputs stand does not format.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "module/readout.h"

namespace {

mirl::ElementRow StringElement(const char* name) { return {.name = name, .kind = mirl::ElementKind::String}; }

std::string TextOf(const mirl::ElementRow& e) { return e.detail.string.text; }

// Marks the text behind the memory's back: if the next SHOW leaves the mark, it did not format.
void Mark(mirl::ElementRow& e) { std::snprintf(e.detail.string.text, sizeof e.detail.string.text, "mark"); }

// A distance readout that shows dashes without a distance: two SHOWs write one element.
void Distance(mirl::ElementRow* e, double nm) {
  if (nm >= 0.0) SHOW(e, "%5.1f", nm);
  else SHOW(e, " --.-");
}

TEST(Readout, AnElementWrittenByTwoShowsShowsTheLastOnesText) {
  mirl::ElementRow e = StringElement("distance");
  Distance(&e, 5.0);
  EXPECT_EQ(TextOf(e), "  5.0");
  Distance(&e, -1.0);
  EXPECT_EQ(TextOf(e), " --.-");
  Distance(&e, 5.0); // the same inputs as the first SHOW last had, but another SHOW wrote since
  EXPECT_EQ(TextOf(e), "  5.0");
  Distance(&e, -1.0);
  EXPECT_EQ(TextOf(e), " --.-");
}

void Counter(mirl::ElementRow* e, int value) { SHOW(e, "%03d", value); }

TEST(Readout, OneShowServingSeveralElementsFormatsEachOnlyOnItsOwnChange) {
  mirl::ElementRow a = StringElement("a"), b = StringElement("b");
  Counter(&a, 1);
  Counter(&b, 2);
  Mark(a);
  Mark(b);
  Counter(&a, 1);
  Counter(&b, 2);
  EXPECT_EQ(TextOf(a), "mark");
  EXPECT_EQ(TextOf(b), "mark");
  Counter(&b, 3);
  EXPECT_EQ(TextOf(a), "mark");
  EXPECT_EQ(TextOf(b), "003");
}

void Ident(mirl::ElementRow* e, const char* text) { SHOW(e, "%s", text); }

TEST(Readout, TextInputsCountByTheirCharactersNotTheirAddress) {
  mirl::ElementRow e = StringElement("ident");
  char buffer[8] = "NIC";
  Ident(&e, buffer);
  EXPECT_EQ(TextOf(e), "NIC");
  buffer[2] = 'E';
  Ident(&e, buffer);
  EXPECT_EQ(TextOf(e), "NIE");
  Mark(e);
  const std::string same = "NIE";
  Ident(&e, same.c_str());
  EXPECT_EQ(TextOf(e), "mark");
  Ident(&e, "");
  EXPECT_EQ(TextOf(e), "");
}

// Two texts in a row through one SHOW: formatted again exactly when the characters differ,
// however the second relates to the first (a prefix, longer, empty, null).
struct TextPair {
  const char* first;
  const char* second;
  bool formats_again;
};
constexpr TextPair kTextPairs[] = {
    {.first = "NICE", .second = "NICE", .formats_again = false},
    {.first = "NICE", .second = "NIC", .formats_again = true},
    {.first = "NIC", .second = "NICE", .formats_again = true},
    {.first = "NICE", .second = "NICF", .formats_again = true},
    {.first = "", .second = "", .formats_again = false},
    {.first = "", .second = "A", .formats_again = true},
    {.first = "A", .second = "", .formats_again = true},
    {.first = nullptr, .second = nullptr, .formats_again = false},
    {.first = nullptr, .second = "", .formats_again = true},
    {.first = "", .second = nullptr, .formats_again = true},
};

TEST(Readout, TextsCompareByTheirCharactersWhateverTheirLengths) {
  for (const TextPair& p : kTextPairs) {
    mirl::ElementRow e = StringElement("pair");
    static mirl::readout_detail::Site site;
    static const char kFormat[] = "%s";
    EXPECT_TRUE(mirl::ReadoutChanged(site, &e, kFormat, p.first, 1));
    EXPECT_EQ(mirl::ReadoutChanged(site, &e, kFormat, p.second, 1), p.formats_again)
        << (p.first ? p.first : "null") << " then " << (p.second ? p.second : "null");
    // The number after the text is still compared.
    EXPECT_TRUE(mirl::ReadoutChanged(site, &e, kFormat, p.second, 2));
  }
}

TEST(Readout, ATextArrayIsReadNoFurtherThanItsEnd) {
  mirl::ElementRow e = StringElement("array");
  static mirl::readout_detail::Site site;
  static const char kFormat[] = "%.4s";
  const char full[4] = {'N', 'I', 'C', 'E'}; // no terminator inside the array
  EXPECT_TRUE(mirl::ReadoutChanged(site, &e, kFormat, full));
  EXPECT_FALSE(mirl::ReadoutChanged(site, &e, kFormat, full));
  const char other[4] = {'N', 'I', 'C', 'O'};
  EXPECT_TRUE(mirl::ReadoutChanged(site, &e, kFormat, other));
}

TEST(Readout, ATextWrittenByShowTextIsReplacedByTheNextShow) {
  mirl::ElementRow e = StringElement("window");
  Counter(&e, 7);
  mirl::ShowText(&e, "%s", "---");
  EXPECT_EQ(TextOf(e), "---");
  Counter(&e, 7);
  EXPECT_EQ(TextOf(e), "007");
}

TEST(Readout, InputsTooLongToRememberAreFormattedEveryTime) {
  mirl::ElementRow e = StringElement("long");
  const std::string long_text(mirl::kReadoutInputBytes + 10, 'A');
  Ident(&e, long_text.c_str());
  Mark(e);
  Ident(&e, long_text.c_str());
  EXPECT_EQ(TextOf(e), long_text.substr(0, mirl::kMaxTextChars));
}

TEST(Readout, TextsAreCutToTheElementsBuffer) {
  mirl::ElementRow e = StringElement("cut");
  SHOW(&e, "%0100d", 1);
  EXPECT_EQ(TextOf(e).size(), static_cast<std::size_t>(mirl::kMaxTextChars));
  SHOW(static_cast<mirl::ElementRow*>(nullptr), "%d", 1); // no element, nothing written
}

TEST(Readout, MoreElementsThanTheMemoryHoldsStillShowTheirTexts) {
  std::vector<mirl::ElementRow> many(mirl::kReadoutElements + 500, StringElement("many"));
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < many.size(); ++i) Counter(&many[i], static_cast<int>(i % 1000) + round);
    for (std::size_t i = 0; i < many.size(); ++i) {
      char expected[8];
      std::snprintf(expected, sizeof expected, "%03d", static_cast<int>(i % 1000) + round);
      ASSERT_EQ(TextOf(many[i]), expected) << "element " << i << ", round " << round;
    }
  }
}

} // namespace

namespace {

std::string Formatted(std::size_t size, const char* format, ...) {
  std::vector<char> text(size + 1, 'x');
  va_list args;
  va_start(args, format);
  mirl::FormatText(text.data(), size, format, args);
  va_end(args);
  return std::string(text.data(), size);
}

std::string Printed(std::size_t size, const char* format, ...) {
  constexpr std::size_t kLargest = 1024;
  if (size > kLargest) return {};
  std::vector<char> text(size + 1, 'x');
  va_list args;
  va_start(args, format);
  // As the readouts always formatted: a format vsnprintf refuses leaves an empty text.
  if (std::vsnprintf(text.data(), size, format, args) < 0) text[0] = '\0';
  va_end(args);
  return std::string(text.data(), size);
}

// Every flag, width and precision of the conversions it writes itself, at the ends of int and in
// buffers too small, byte for byte as vsnprintf writes them (the bytes past the terminator too).
TEST(FormatText, WritesIntegersCharactersAndTextsByteForByteAsPrintf) {
  const char* flags[] = {"", "-", "+", " ", "0", "-0", "+0", " 0", "+ ", "-+", "0+ -"};
  const char* widths[] = {"", "1", "3", "5", "12"};
  const char* precisions[] = {"", ".", ".0", ".1", ".4", ".11"};
  const int numbers[] = {0, 1, -1, 7, 42, -305, 99999, INT32_MAX, INT32_MIN};
  const char* texts[] = {"", "A", "NICE", "  LVR  ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
  for (const char* f : flags) {
    for (const char* w : widths) {
      for (const char* p : precisions) {
        for (const std::size_t size : {std::size_t{1}, std::size_t{4}, std::size_t{65}}) {
          const std::string d = std::string("<%") + f + w + p + "d>";
          for (int n : numbers) ASSERT_EQ(Formatted(size, d.c_str(), n), Printed(size, d.c_str(), n)) << d << " " << n;
          const std::string i = std::string("%") + f + w + p + "i|%%|";
          ASSERT_EQ(Formatted(size, i.c_str(), -42), Printed(size, i.c_str(), -42)) << i;
          if (std::strpbrk(f, "0+ ") != nullptr) continue; // not defined for texts
          const std::string s = std::string("[%") + f + w + p + "s]";
          for (const char* t : texts)
            ASSERT_EQ(Formatted(size, s.c_str(), t), Printed(size, s.c_str(), t)) << s << " " << t;
          if (p[0] != '\0') continue;
          const std::string c = std::string("%") + f + w + "c.";
          for (int ch : {int{'A'}, int{' '}, 0, 200})
            ASSERT_EQ(Formatted(size, c.c_str(), ch), Printed(size, c.c_str(), ch)) << c;
        }
      }
    }
  }
}

// What it does not write itself goes to vsnprintf whole, so a format mixing both is still printf's.
TEST(FormatText, LeavesEveryOtherFormatToPrintf) {
  EXPECT_EQ(Formatted(65, "%4.2f %03d", 0.785, 7), Printed(65, "%4.2f %03d", 0.785, 7));
  EXPECT_EQ(Formatted(65, "%x %ld %*d", 255, 4L, 5, 3), Printed(65, "%x %ld %*d", 255, 4L, 5, 3));
  EXPECT_EQ(Formatted(65, "%s!", static_cast<const char*>(nullptr)),
            Printed(65, "%s!", static_cast<const char*>(nullptr)));
  EXPECT_EQ(Formatted(65, "100%"), Printed(65, "100%"));
}

} // namespace
