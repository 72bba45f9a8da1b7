/*
 * Turns the host's binary-coded decimal radio and transponder values into short display texts, and
 * turns texts, digits and tenths of kilohertz back into codes. The functions share no state, so
 * they can be called in any order. Those that take a host code check its nibbles before using them
 * and answer with dashes or false when one is above 9. The ADF standby functions work on a plain
 * integer instead, and clamp it to the standby range.
 */
#include "module/frequency.h"

#include <algorithm>
#include <cstring>

namespace mirl {

namespace {

constexpr char kDigits[] = "0123456789";

uint32_t Nibble(uint32_t value, int index) { return (value >> (4 * index)) & 0xFu; }

// Texts are put together digit by digit: each comes from the table only after IsBcdDigits or a
// division by ten has kept it below 10.
char Digit(uint32_t d) { return kDigits[d % 10u]; }

template <std::size_t N>
FrequencyText Copy(const char (&text)[N]) {
  // N counts the terminating zero, so seven visible characters are the most that fit.
  static_assert(N <= kFrequencyTextSize);
  FrequencyText t{};
  std::memcpy(t.text, text, N);
  return t;
}

// The ADF uses nibbles 2, 1, 0 of its frequency and 2 and 0 of its extension.
bool AdfDigitsValid(uint32_t frequency_bcd, uint32_t extension_bcd) {
  // The extension's other nibbles are ignored, so 0x015 reads as tenths 5 just like 0x005.
  return IsBcdDigits(frequency_bcd, 3) && Nibble(extension_bcd, 2) <= 9u && Nibble(extension_bcd, 0) <= 9u;
}

} // namespace

bool IsBcdDigits(uint32_t value, int digits) {
  for (int i = 0; i < digits; ++i)
    if (Nibble(value, i) > 9u) return false;
  return true;
}

FrequencyText VhfFrequencyText(uint32_t bcd) {
  if (!IsBcdDigits(bcd, 4)) return Copy(kMalformedVhf);
  return {{'1', Digit(Nibble(bcd, 3)), Digit(Nibble(bcd, 2)), '.', Digit(Nibble(bcd, 1)), Digit(Nibble(bcd, 0)), '\0'}};
}

FrequencyText VhfChannelText(uint32_t bcd) {
  // Checked here too, so that a malformed value gets the seven-character dashes instead of a digit
  // added to the six-character ones.
  if (!IsBcdDigits(bcd, 4)) return Copy(kMalformedVhfChannel);
  FrequencyText t = VhfFrequencyText(bcd);
  // Index 6 held the end of the shorter text, so a new end must follow: 0x1802 gives "118.02",
  // then "118.025".
  t.text[6] = ChannelSpacingDigit(t.text[5]);
  t.text[7] = '\0';
  return t;
}

char ChannelSpacingDigit(char hundredths) { return hundredths == '2' || hundredths == '7' ? '5' : '0'; }

FrequencyText AdfFrequencyText(uint32_t frequency_bcd, uint32_t extension_bcd) {
  if (!AdfDigitsValid(frequency_bcd, extension_bcd)) return Copy(kMalformedAdf);
  return {{Digit(Nibble(extension_bcd, 2)), Digit(Nibble(frequency_bcd, 2)), Digit(Nibble(frequency_bcd, 1)),
           Digit(Nibble(frequency_bcd, 0)), '.', Digit(Nibble(extension_bcd, 0)), '\0'}};
}

FrequencyText AdfChannelText(uint32_t frequency_bcd, uint32_t extension_bcd) {
  if (!AdfDigitsValid(frequency_bcd, extension_bcd)) return Copy(kMalformedAdfChannel);
  FrequencyText t = AdfFrequencyText(frequency_bcd, extension_bcd);
  t.text[6] = '0';
  t.text[7] = '\0';
  return t;
}

bool AdfFrequencyTenths(uint32_t frequency_bcd, uint32_t extension_bcd, int32_t& tenths) {
  if (!AdfDigitsValid(frequency_bcd, extension_bcd)) return false;
  tenths = static_cast<int32_t>(Nibble(extension_bcd, 2) * 10000u + Nibble(frequency_bcd, 2) * 1000u +
                                Nibble(frequency_bcd, 1) * 100u + Nibble(frequency_bcd, 0) * 10u +
                                Nibble(extension_bcd, 0));
  return true;
}

uint32_t AdfEventBcd(int32_t tenths) {
  // The four lower decimal digits of "%05d": a negative value has none worth sending.
  uint32_t v = static_cast<uint32_t>(std::max(tenths, 0));
  uint32_t bcd = 0;
  // A fifth digit is dropped: 16999 becomes 0x6999.
  for (int i = 0; i < 4; ++i, v /= 10u) bcd |= (v % 10u) << (4 * i);
  return bcd;
}

FrequencyText AdfStandbyText(int32_t tenths) {
  const uint32_t v = static_cast<uint32_t>(std::clamp(tenths, kAdfStandbyLowest, kAdfStandbyHighest));
  // Digit keeps only the last decimal digit of each quotient: for 3795, v / 100 is 37 and shows 7.
  return {{Digit(v / 10000u), Digit(v / 1000u), Digit(v / 100u), Digit(v / 10u), '.', Digit(v), '0', '\0'}};
}

int32_t AdfStandbyStep(int32_t tenths, int32_t step) {
  constexpr int32_t kSpan = kAdfStandbyHighest + 1 - kAdfStandbyLowest;
  // With the step held to one span (16000), a single correction below is enough to get back into
  // range.
  const int32_t v = std::clamp(tenths, kAdfStandbyLowest, kAdfStandbyHighest) + std::clamp(step, -kSpan, kSpan);
  if (v < kAdfStandbyLowest) return v + kSpan;
  if (v > kAdfStandbyHighest) return v - kSpan;
  return v;
}

FrequencyText TransponderText(int32_t code_bcd) {
  const uint32_t code = static_cast<uint32_t>(code_bcd);
  // IsBcdDigits sees only the low four nibbles, so larger codes are refused first; a negative code
  // becomes a large unsigned one and is refused too.
  if (code > 0xFFFFu || !IsBcdDigits(code, 4)) return Copy(kMalformedTransponder);
  return {{Digit(Nibble(code, 3)), Digit(Nibble(code, 2)), Digit(Nibble(code, 1)), Digit(Nibble(code, 0)), '\0'}};
}

uint32_t TransponderBcd(const int32_t (&digits)[4]) {
  uint32_t bcd = 0;
  // Clamping keeps a digit from spilling into its neighbour's nibble: 12 counts as 9, -1 as 0.
  for (const int32_t d : digits) bcd = (bcd << 4) | static_cast<uint32_t>(std::clamp(d, 0, 9));
  return bcd;
}

bool ParseVhfFrequency(std::string_view text, uint32_t& bcd) {
  // The length test comes first because the indexes below reach 5.
  if (text.size() < 6 || text[0] != '1' || text[3] != '.') return false;
  uint32_t v = 0;
  for (const std::size_t i : {1u, 2u, 4u, 5u}) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = (v << 4) | static_cast<uint32_t>(text[i] - '0');
  }
  bcd = v;
  return true;
}

} // namespace mirl
