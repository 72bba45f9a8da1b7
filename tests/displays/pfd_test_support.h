// What the PFD tests share: a cockpit with the PFD and the E/WD (which builds the flap table the
// speed scale reads), frames of exactly 1/8 s so that trend and timer steps land on exact times.
#pragma once

#include <string>

#include "tests/harness/cockpit.h"

namespace pfd_test {

using harness::Cockpit;
using harness::Panel;
using host::Var;

inline simhost::HostOptions EighthSecondFrames() { return {.frame_period_s = 0.125}; }

inline const char* const kPfd = "PFD";

// The colour a string element is drawn in.
inline uint32_t ColourOf(Cockpit& c, const std::string& element) {
  return c.Host().Element(kPfd, element).detail.string.text_colour;
}

inline constexpr uint32_t kGreen = 0x40FF40, kCyan = 0xFFFF00, kMagenta = 0xFF00FF, kWhite = 0xFFFFFF,
                          kAmber = 0x3287FF, kYellow = 0x00FFFF;

// Vertical moving images take their value from source 1, across ones from source 0.
inline constexpr int kAlongY = 1;

} // namespace pfd_test
