// Frequency and transponder texts and codes, on the pure functions every radio field uses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "module/frequency.h"

namespace {

using mirl::FrequencyText;

// The text and that it ends inside its buffer.
std::string Str(const FrequencyText& t) {
  // Looks for the terminator within the buffer only. The copy below is bounded too, so a text
  // without one fails the test instead of reading past the end.
  EXPECT_NE(std::memchr(t.text, '\0', sizeof t.text), nullptr);
  return std::string(t.text, strnlen(t.text, sizeof t.text));
}

struct VhfCase {
  uint32_t bcd;
  const char* frequency;
  const char* channel;
};

// The four digits leave out the leading 1 of the frequency: 0x2345 is 1, 23, 45, or 123.45. The
// channel text adds the thousandths that the code has no room for, so 0x1807 ends in 7 and becomes
// 118.075, while 0x1810 becomes 118.100.
TEST(Frequency, ComAndNavTextsWithAndWithoutTheChannelDigit) {
  const VhfCase cases[] = {
      {0x2345, "123.45", "123.450"}, {0x1807, "118.07", "118.075"}, {0x1802, "118.02", "118.025"},
      {0x1810, "118.10", "118.100"}, {0x1030, "110.30", "110.300"}, {0x0000, "100.00", "100.000"},
      {0x9999, "199.99", "199.990"}, {0x3697, "136.97", "136.975"},
      // Only the four low nibbles are the frequency.
      {0x71807, "118.07", "118.075"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(mirl::VhfFrequencyText(c.bcd)), c.frequency) << std::hex << c.bcd;
    EXPECT_EQ(Str(mirl::VhfChannelText(c.bcd)), c.channel) << std::hex << c.bcd;
  }
}

// One bad digit in any place replaces the whole text, and the dashes keep the point in its usual
// position so the field does not change width.
TEST(Frequency, ANibbleAboveNineShowsDashesOfTheFieldsLength) {
  for (const uint32_t bcd : {0x1A00u, 0xF000u, 0x000Fu, 0x00B0u, 0xFFFFu}) {
    EXPECT_EQ(Str(mirl::VhfFrequencyText(bcd)), "---.--") << std::hex << bcd;
    EXPECT_EQ(Str(mirl::VhfChannelText(bcd)), "---.---") << std::hex << bcd;
    EXPECT_FALSE(mirl::IsBcdDigits(bcd, 4));
  }
  EXPECT_TRUE(mirl::IsBcdDigits(0x9999, 4));
  EXPECT_TRUE(mirl::IsBcdDigits(0xA999, 3)); // only the digits asked for
}

// Hundredths of 2 or 7 stand for 25 and 75 kHz steps and take a 5; the other digits take a 0. A
// character that is no digit also gives 0.
TEST(Frequency, ChannelDigitFollowsTheHundredths) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(mirl::ChannelSpacingDigit(c), c == '2' || c == '7' ? '5' : '0') << c;
  EXPECT_EQ(mirl::ChannelSpacingDigit(' '), '0');
}

// The first word holds the hundreds, tens and units of kHz. The extension holds the thousands in
// its third nibble and the tenths in its lowest, so 0x699 with 0x109 reads 1699.9. The number form
// counts tenths of a kHz: 379.5 is 3795.
TEST(Frequency, AdfTextsAndTenths) {
  EXPECT_EQ(Str(mirl::AdfFrequencyText(0x379, 0x005)), "0379.5");
  EXPECT_EQ(Str(mirl::AdfFrequencyText(0x699, 0x109)), "1699.9");
  EXPECT_EQ(Str(mirl::AdfChannelText(0x379, 0x005)), "0379.50");
  EXPECT_EQ(Str(mirl::AdfChannelText(0x012, 0x100)), "1012.00");
  // Bits the ADF does not use are not read.
  EXPECT_EQ(Str(mirl::AdfFrequencyText(0xF379, 0xF0F5)), "0379.5");
  int32_t tenths = -1;
  ASSERT_TRUE(mirl::AdfFrequencyTenths(0x379, 0x005, tenths));
  EXPECT_EQ(tenths, 3795);
  ASSERT_TRUE(mirl::AdfFrequencyTenths(0x012, 0x100, tenths));
  EXPECT_EQ(tenths, 10120);
}

// The rows spoil the units, the hundreds, the tenths and the thousands in turn, so both words have
// to be checked before anything is shown.
TEST(Frequency, MalformedAdfDigitsShowDashesAndGiveNoFrequency) {
  struct Case {
    uint32_t frequency, extension;
  } cases[] = {{0x37A, 0x005}, {0xA79, 0x005}, {0x379, 0x00C}, {0x379, 0xD05}};
  for (const auto& c : cases) {
    EXPECT_EQ(Str(mirl::AdfFrequencyText(c.frequency, c.extension)), "----.-");
    EXPECT_EQ(Str(mirl::AdfChannelText(c.frequency, c.extension)), "----.--");
    // The start value must survive a failed call: the output is written only on success.
    int32_t tenths = 1234;
    EXPECT_FALSE(mirl::AdfFrequencyTenths(c.frequency, c.extension, tenths));
    EXPECT_EQ(tenths, 1234);
  }
}

// Standby values are tenths of a kHz from 1000 to 16999, so 3795 shows as 0379.50 and the last
// digit is 0 in each row.
TEST(Frequency, AdfStandbyTextAndEventDigits) {
  EXPECT_EQ(Str(mirl::AdfStandbyText(3795)), "0379.50");
  EXPECT_EQ(Str(mirl::AdfStandbyText(10120)), "1012.00");
  EXPECT_EQ(Str(mirl::AdfStandbyText(16999)), "1699.90");
  EXPECT_EQ(Str(mirl::AdfStandbyText(2000)), "0200.00");
  // Out of the standby range it shows the nearest end, never a longer text.
  EXPECT_EQ(Str(mirl::AdfStandbyText(-5)), "0100.00");
  EXPECT_EQ(Str(mirl::AdfStandbyText(2000000000)), "1699.90");

  // The event carries only the last four decimal digits of the tenths, so 10120 loses its leading
  // 1 and becomes 0x0120. A negative value gives 0, not the 0x1000 that the low end of the standby
  // range would give.
  EXPECT_EQ(mirl::AdfEventBcd(10120), 0x0120u);
  EXPECT_EQ(mirl::AdfEventBcd(3795), 0x3795u);
  EXPECT_EQ(mirl::AdfEventBcd(16999), 0x6999u);
  EXPECT_EQ(mirl::AdfEventBcd(-7), 0x0000u);
}

// The range holds 16000 values, and a step past one end carries on from the other: 1000 - 100 =
// 900, plus 16000 is 16900. An outside start is clamped before the step, so 50000 becomes 16999,
// then 17004, which wraps to 1004.
TEST(Frequency, AdfStandbyStepsWrapInsideTheRange) {
  struct Case {
    int32_t from, step, to;
  } cases[] = {
      {2000, 100, 2100}, {2000, -5, 1995}, {1000, -100, 16900}, {1000, -5, 16995}, {16995, 5, 1000},
      {16900, 100, 1000}, {16950, 100, 1050}, {1050, -100, 16950},
      // A start from outside the range is first brought to its end.
      {0, -100, 16900}, {50000, 5, 1004},
  };
  for (const auto& c : cases) EXPECT_EQ(mirl::AdfStandbyStep(c.from, c.step), c.to) << c.from << " " << c.step;
}

// Dashes appear for a digit above 9, for a value needing more than four nibbles and for a negative
// one. Building a code takes the digits from the left, so {1, 2, 3, 4} is 0x1234.
TEST(Frequency, TransponderTextAndCode) {
  EXPECT_EQ(Str(mirl::TransponderText(0x7700)), "7700");
  EXPECT_EQ(Str(mirl::TransponderText(0x0042)), "0042");
  for (const int32_t bad : {0x12A0, 0x10000, -1, 0x7FFFFFFF}) EXPECT_EQ(Str(mirl::TransponderText(bad)), "----") << bad;
  EXPECT_EQ(mirl::TransponderBcd({7, 7, 0, 0}), 0x7700u);
  EXPECT_EQ(mirl::TransponderBcd({1, 2, 3, 4}), 0x1234u);
}

// The text needs a leading 1, three digits, a point and two decimals. The leading 1 and a third
// decimal are not stored, so 118.125 gives 0x1812. A trailing space is accepted, but a comma or a
// single decimal is not.
TEST(Frequency, ParsesNavigationDataFrequencyTexts) {
  struct Case {
    const char* text;
    bool ok;
    uint32_t bcd;
  } cases[] = {
      {"110.30", true, 0x1030}, {"118.125", true, 0x1812}, {"108.00", true, 0x0800}, {"113.90 ", true, 0x1390},
      {"110.3", false, 0}, {"", false, 0}, {"210.30", false, 0}, {"110,30", false, 0},
      {"11a.30", false, 0}, {"110.3x", false, 0}, {"000.00", false, 0}, {"379.5", false, 0},
  };
  for (const auto& c : cases) {
    // A value that no row expects shows whether a refused text left the output untouched.
    uint32_t bcd = 0xBEEF;
    EXPECT_EQ(mirl::ParseVhfFrequency(c.text, bcd), c.ok) << c.text;
    EXPECT_EQ(bcd, c.ok ? c.bcd : 0xBEEFu) << c.text;
  }
}

// Formatting puts the leading 1 back and parsing takes it off: 0x0800 becomes 108.00 and then
// 0x0800 again. 0x9999 passes as well, so the parser checks the shape of the text and not a radio
// band.
TEST(Frequency, ParseAndFormatAgree) {
  for (uint32_t bcd : {0x0800u, 0x1030u, 0x1807u, 0x9999u}) {
    uint32_t back = 0;
    ASSERT_TRUE(mirl::ParseVhfFrequency(mirl::VhfFrequencyText(bcd).text, back));
    EXPECT_EQ(back, bcd);
  }
}

} // namespace
