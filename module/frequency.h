// Radio frequencies and the transponder code as the host keeps them: binary-coded decimal, one
// decimal digit a nibble. Every cockpit text made of them and every code sent back is made here.
//
// - COM and NAV receivers: four digits, tens of megahertz down to hundredths, the leading 1
//   implied (0x1030 is 110.30 MHz, 0x1807 is 118.07).
// - ADF: the frequency variable holds the hundreds, tens and units of kilohertz in nibbles 2, 1,
//   0; the extension variable the thousands in nibble 2 and the tenths in nibble 0 (0x379 with
//   0x005 is 379.5 kHz). The panel's own standby frequency is kept in tenths of kilohertz.
// - Transponder: the four digits of the code (0x7700 is 7700).
//
// Values come from the host and can be anything. A value with a nibble above 9 has no digits to
// show: its text is the display's dashes, of the same length, and never more characters than the
// field has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mirl {

// Room for the longest text below, "118.025" or "0379.50", and its end.
inline constexpr std::size_t kFrequencyTextSize = 8;

struct FrequencyText {
  char text[kFrequencyTextSize];
};

// Texts shown for values that are not binary-coded decimal.
inline constexpr char kMalformedVhf[] = "---.--";
inline constexpr char kMalformedVhfChannel[] = "---.---";
inline constexpr char kMalformedAdf[] = "----.-";
inline constexpr char kMalformedAdfChannel[] = "----.--";
inline constexpr char kMalformedTransponder[] = "----";

// ADF standby range in tenths of kilohertz, 100.0 ... 1699.9 kHz, and the frequency above which the
// host takes the set-frequency event for high frequencies.
inline constexpr int32_t kAdfStandbyLowest = 1000;
inline constexpr int32_t kAdfStandbyHighest = 16999;
inline constexpr int32_t kAdfHighRangeFrom = 10000; // 1000.0 kHz

// True when the `digits` low nibbles of `value` are each 0..9.
bool IsBcdDigits(uint32_t value, int digits);

// "1%d%d.%d%d" of a COM or NAV value's four low nibbles: "110.30".
FrequencyText VhfFrequencyText(uint32_t bcd);

// The same with the channel's seventh character: "118.025", "118.100".
FrequencyText VhfChannelText(uint32_t bcd);

// The seventh character of a channel after its hundredths digit: '5' after '2' or '7', else '0'
// (118.02 is the 118.025 channel, 118.10 the 118.100 one).
char ChannelSpacingDigit(char hundredths);

// "%d%d%d%d.%d" of the host's ADF digits: "0379.5".
FrequencyText AdfFrequencyText(uint32_t frequency_bcd, uint32_t extension_bcd);

// The same with a seventh character, "0", as the radio panel's seven-character display shows it:
// "0379.50".
FrequencyText AdfChannelText(uint32_t frequency_bcd, uint32_t extension_bcd);

// The host's ADF frequency in tenths of kilohertz (379.5 kHz is 3795); false, `tenths` untouched,
// when a digit is not decimal.
bool AdfFrequencyTenths(uint32_t frequency_bcd, uint32_t extension_bcd, int32_t& tenths);

// The four lower digits of a frequency in tenths of kilohertz as the set-frequency events carry
// them (hundreds, tens, units, tenths): 1012.0 kHz is 0x0120, 379.5 kHz 0x3795. The thousands
// digit is told by the choice of event (kAdfHighRangeFrom).
uint32_t AdfEventBcd(int32_t tenths);

// "%07.2f" of a frequency in tenths of kilohertz: 3795 is "0379.50". Kept to the standby range.
FrequencyText AdfStandbyText(int32_t tenths);

// One knob step of the ADF standby in tenths of kilohertz, wrapping inside the standby range:
// 1000 - 100 is 16900, 16995 + 5 is 1000. A start outside the range is first brought into it.
int32_t AdfStandbyStep(int32_t tenths, int32_t step);

// "%04x" of the transponder code: "7700". Dashes for anything but four decimal digits.
FrequencyText TransponderText(int32_t code_bcd);

// Four digits 0..9, most significant first, as the four BCD digits of a code.
uint32_t TransponderBcd(const int32_t (&digits)[4]);

// A COM or NAV frequency text "1dd.dd" (as the navigation data writes it; anything may follow) as
// its four BCD digits without the leading 1: "110.30" is 0x1030. False, `bcd` untouched, for any
// other text.
bool ParseVhfFrequency(std::string_view text, uint32_t& bcd);

} // namespace mirl
