// An E/WD on a fresh module, past its title screen, on a parked aircraft; and what a pilot reads
// off it: the messages with their colours, the memo slots, the master flags.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecam/ewd_geometry.h"
#include "host/fsuipc_offsets.h"
#include "module/palette.h"
#include "tests/harness/cockpit.h"

namespace ewd_test {

using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using harness::Var;

// A listed message and the colour of its level.
struct Line {
  std::string text;
  uint32_t colour;
  bool operator==(const Line&) const = default;
};
inline void PrintTo(const Line& l, std::ostream* os) {
  *os << "{\"" << l.text << "\", " << std::hex << "0x" << l.colour << std::dec << "}";
}

inline constexpr uint32_t kGreen = mirl::colour::Green, kYellow = mirl::colour::Yellow, kAmber = mirl::colour::Amber,
                          kRed = mirl::colour::Red, kWhite = mirl::colour::White, kCyan = mirl::colour::Cyan;

class Ewd : public ::testing::Test {
 protected:
  explicit Ewd(Panel panel = Panel{"E/WD"}) : c(panel) {
    c.Advance(mirl::ecam::ewd::kTitleSeconds + 0.5);
  }

  // The texts of the whole message list, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (int i = 0; i < 10; ++i) {
      const std::string t = c.State("MessageList[" + std::to_string(i) + "]");
      if (!t.empty()) out.push_back(t);
    }
    return out;
  }
  bool Listed(const std::string& text) const {
    for (const auto& m : Messages())
      if (m == text) return true;
    return false;
  }
  // The five lines of the left column as drawn.
  std::vector<Line> Shown(const std::string& gauge = "E/WD") const {
    std::vector<Line> out;
    for (int n = 1; n <= 5; ++n) {
      const auto& e = c.Host().Element(gauge, "message line " + std::to_string(n));
      out.push_back({c.TextOf(gauge, "message line " + std::to_string(n)), e.detail.string.text_colour});
    }
    return out;
  }
  // The colour a message is drawn in, when it is among the five lines shown.
  uint32_t ColourOf(const std::string& text) const {
    for (const Line& l : Shown())
      if (l.text == text) return l.colour;
    ADD_FAILURE() << "\"" << text << "\" is not shown";
    return 0;
  }
  std::string Memo(int slot) const { return c.State("MemoSlots[" + std::to_string(slot) + "]"); }
  bool Warning() const { return c.StateNumber("WarningActive") != 0; }
  bool Caution() const { return c.StateNumber("CautionActive") != 0; }
  void SetFsuipc(host::Offset offset, int64_t value) {
    c.Host().Fsuipc().SetUnsigned(host::Number(offset), static_cast<uint64_t>(value), host::OffsetSize(offset));
  }
  // Both engines turning, the aircraft where it stands.
  void EnginesAt(double n1) {
    c.Set(Var::Engine1N1_pct, n1);
    c.Set(Var::Engine2N1_pct, n1);
  }

  mutable Cockpit c;
};

} // namespace ewd_test
