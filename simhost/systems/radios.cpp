// The radios as the simulator tunes them: COM and NAV standby frequencies stepped by their knob
// events within their bands, and the ADF tuned by its set-frequency events. Frequencies are kept as
// the simulator keeps them, in binary-coded decimal with the leading 1 of the megahertz implied.
// Each step the receivers hear the stations they are tuned to (simhost/radio_nav.h).
// The swaps, the NAV1 frequency, the transponder code and the audio selections are rows of the
// event effects table.
#include <algorithm>

#include "host/catalogue.h"
#include "simhost/host.h"
#include "simhost/radio_nav.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

// A band in kilohertz and its channel spacing.
struct Band {
  int32_t lowest_khz, highest_khz, spacing_khz;
};
constexpr Band kComBand{118000, 136975, 25};
constexpr Band kNavBand{108000, 117950, 50};
constexpr int32_t kKhzPerMhz = 1000;

struct Knob {
  Event event;
  Var standby;
  const Band& band;
  bool whole; // whole megahertz, else one channel
  int32_t direction;
};
constexpr Knob kKnobs[] = {
    {Event::Com1WholeDecrease, Var::Com1StandbyFrequency_bcd, kComBand, true, -1},
    {Event::Com1WholeIncrease, Var::Com1StandbyFrequency_bcd, kComBand, true, 1},
    {Event::Com1FractionDecrease, Var::Com1StandbyFrequency_bcd, kComBand, false, -1},
    {Event::Com1FractionIncrease, Var::Com1StandbyFrequency_bcd, kComBand, false, 1},
    {Event::Com2WholeDecrease, Var::Com2StandbyFrequency_bcd, kComBand, true, -1},
    {Event::Com2WholeIncrease, Var::Com2StandbyFrequency_bcd, kComBand, true, 1},
    {Event::Com2FractionDecrease, Var::Com2StandbyFrequency_bcd, kComBand, false, -1},
    {Event::Com2FractionIncrease, Var::Com2StandbyFrequency_bcd, kComBand, false, 1},
    {Event::Nav1WholeDecrease, Var::Nav1StandbyFrequency_bcd, kNavBand, true, -1},
    {Event::Nav1WholeIncrease, Var::Nav1StandbyFrequency_bcd, kNavBand, true, 1},
    {Event::Nav1FractionDecrease, Var::Nav1StandbyFrequency_bcd, kNavBand, false, -1},
    {Event::Nav1FractionIncrease, Var::Nav1StandbyFrequency_bcd, kNavBand, false, 1},
    {Event::Nav2WholeDecrease, Var::Nav2StandbyFrequency_bcd, kNavBand, true, -1},
    {Event::Nav2WholeIncrease, Var::Nav2StandbyFrequency_bcd, kNavBand, true, 1},
    {Event::Nav2FractionDecrease, Var::Nav2StandbyFrequency_bcd, kNavBand, false, -1},
    {Event::Nav2FractionIncrease, Var::Nav2StandbyFrequency_bcd, kNavBand, false, 1},
};

// The simulator's four digits (tens of megahertz to hundredths) and kilohertz. A 25 kHz channel's
// last 5 is not kept: 118.025 is stored 118.02.
int32_t Digits(int32_t bcd, int count) {
  int32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v * 10 + ((bcd >> (4 * i)) & 0xF) % 10;
  return v;
}
int32_t Bcd(int32_t value, int count) {
  int32_t bcd = 0;
  for (int i = 0; i < count; ++i, value /= 10) bcd |= (value % 10) << (4 * i);
  return bcd;
}
constexpr int32_t kHundredthsPerMhz = 100, kKhzPerHundredth = 10, kLeadingMhzHundredths = 10000;

int32_t Khz(int32_t bcd) {
  const int32_t khz = (kLeadingMhzHundredths + Digits(bcd, 4)) * kKhzPerHundredth;
  // The dropped 5 of a 25 kHz channel: .02 and .07 are .025 and .075.
  const int32_t last = khz % 100;
  return last == 20 || last == 70 ? khz + 5 : khz;
}
int32_t ToBcd(int32_t khz) { return Bcd(khz / kKhzPerHundredth - kLeadingMhzHundredths, 4); }

// Whole megahertz wrap inside the band keeping the fraction; channels wrap inside the megahertz.
int32_t Tuned(const Knob& k, int32_t khz) {
  const Band& b = k.band;
  const int32_t lowest_mhz = b.lowest_khz / kKhzPerMhz, highest_mhz = b.highest_khz / kKhzPerMhz;
  int32_t mhz = khz / kKhzPerMhz, fraction = khz % kKhzPerMhz;
  fraction -= fraction % b.spacing_khz;
  if (k.whole) {
    const int32_t span = highest_mhz - lowest_mhz + 1;
    mhz = lowest_mhz + ((mhz - lowest_mhz + k.direction) % span + span) % span;
  } else {
    fraction = ((fraction + k.direction * b.spacing_khz) % kKhzPerMhz + kKhzPerMhz) % kKhzPerMhz;
  }
  return mhz * kKhzPerMhz + fraction;
}

// The ADF's digits: hundreds, tens, units and tenths of kilohertz in the event's value, the
// thousands told by which event it is.
void SetAdf(Host& h, int32_t value, int32_t thousands) {
  h.Set(Var::AdfFrequency_bcd, (value >> 4) & 0xFFF);
  h.Set(Var::AdfFrequencyExtension_bcd, (thousands << 8) | (value & 0xF));
}

} // namespace

void StepRadios(Host& h, double) { h.Radios().Step(h); }

bool RadiosEvent(Host& h, int32_t event, int32_t value) {
  for (const Knob& k : kKnobs) {
    if (host::Number(k.event) != event) continue;
    const int32_t khz = std::clamp(Khz(WholeNumber(h.Get(k.standby))), k.band.lowest_khz, k.band.highest_khz);
    h.Set(k.standby, ToBcd(Tuned(k, khz)));
    return true;
  }
  if (event == host::Number(Event::SetAdfFrequency)) SetAdf(h, value, 0);
  else if (event == host::Number(Event::SetAdfFrequencyHigh)) SetAdf(h, value, 1);
  else return false;
  return true;
}

} // namespace simhost
