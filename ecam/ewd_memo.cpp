// The E/WD's lower half: the title screen, the message column with the takeoff and landing
// checklists, and the memo column, where timed memos expire.
#include <cstdint>

#include "ecam/ewd_geometry.h"
#include "ecam/ewd_updates.h"
#include "module/flap_table.h"
#include "module/message_list.h"
#include "host/catalogue.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/readout.h"

namespace mirl::ecam::ewd {
namespace {

using host::Var;

// A slot whose start is 100.0 is emptied by the first MemoLine call at 110.0 or later.
constexpr double kTimedMemoSeconds = 10.0;
constexpr int32_t kAutobrakeRto = 0;

// The level comes as a plain integer from the message list; Memo and any value outside the enum
// both end at the green return.
uint32_t LevelColour(int32_t level) {
  switch (static_cast<MessageLevel>(level)) {
    case MessageLevel::Advisory: return colour::Yellow;
    case MessageLevel::Caution: return colour::Amber;
    case MessageLevel::Warning: return colour::Red;
    case MessageLevel::Memo: break;
  }
  return colour::Green;
}

// A checklist line: white title, then each item green when done and cyan while it is still to do.
struct ChecklistLine {
  const char* text;
  bool (*done)();
};

bool Always() { return true; }
bool AutobrakeRto() { return Integer(Var::AutobrakeSetting_enum) == kAutobrakeRto; }
// Both bounds are strict and LandingFlaps starts at threshold 4 itself, so one surface position
// cannot satisfy both checklists.
bool TakeoffFlaps() {
  const double s = Real(Var::FlapSurface_pos16k);
  return State.FlapThreshold[2] < s && s < State.FlapThreshold[4];
}
bool LandingLightsOn() { return Integer(Var::LandingLights_bool) != 0; }
bool SignsOn() { return State.SeatBelt && State.NoSmoking; }
bool GearDown() { return State.GearDownLocked != 0; }
bool LandingFlaps() { return Real(Var::FlapSurface_pos16k) >= State.FlapThreshold[4]; }
bool SpoilersArmed() { return Integer(Var::GroundSpoilersArmed_bool) != 0; }

constexpr ChecklistLine kTakeoffChecklist[kLines] = {
    {"TO CHECKLIST", Always},   {"AUTOBRK......RTO", AutobrakeRto}, {"FLAPS........TO", TakeoffFlaps},
    {"LDG LIGHTS...ON", LandingLightsOn}, {"SIGNS........ON", SignsOn},
};
constexpr ChecklistLine kLandingChecklist[kLines] = {
    {"LDG CHECKLIST", Always},   {"GEAR.......DOWN", GearDown}, {"FLAPS......LDG", LandingFlaps},
    {"SPOILERS...ARMED", SpoilersArmed}, {"LDG LIGHTS.ON", LandingLightsOn},
};

uint32_t ChecklistColour(const ChecklistLine& l, bool title) {
  return title ? colour::White : l.done() ? colour::Green : colour::Cyan;
}

} // namespace

// A start of 0.0 means not yet started. The start is taken once and RestartTitle leaves it alone,
// so with a start of 40.0 the title ends at 43.0, and one restarted at 60.0 ends at the next call.
void TitleTimer() {
  if (State.EwdTitleDone) return;
  const double now = SimulationTime();
  if (State.EwdTitleStart == 0.0) State.EwdTitleStart = now;
  if (now >= State.EwdTitleStart + kTitleSeconds) State.EwdTitleDone = 1;
}

void RestartTitle() { State.EwdTitleDone = 0; }

// The title comes first, then a checklist, then the message list. Text and colour are set through
// the row; the returned 0.0 carries no reading.
template <int Line>
double MessageLine(mirl::ElementRow* e) {
  if (!State.EwdTitleDone) {
    SHOW(e, "%s", kTitleLines[Line]);
    Colour(e, Line == 0 ? colour::Yellow : colour::Green);
    return 0.0;
  }
  // A warning takes the lines back from a checklist until it clears.
  const auto c = State.WarningActive ? ChecklistKind::None : State.ChecklistState;
  const char* text = State.MessageList.entries[Line].text;
  uint32_t colour = LevelColour(State.MessageList.entries[Line].level);
  if (c == ChecklistKind::Takeoff || c == ChecklistKind::Landing) {
    const ChecklistLine& l = (c == ChecklistKind::Takeoff ? kTakeoffChecklist : kLandingChecklist)[Line];
    text = l.text;
    colour = ChecklistColour(l, Line == 0);
  }
  SHOW(e, "%s", text);
  Colour(e, colour);
  return 0.0;
}

// The slot is shown before its age is checked, so an expired memo still stands for this update and
// goes at the next one. A start of 0.0 means no expiry, and slots from kTimedMemoSlotCount on are
// not timed here.
template <int Line>
double MemoLine(mirl::ElementRow* e) {
  const char* memo = State.MemoSlots[Line];
  SHOW(e, "%s", memo);
  Colour(e, Line < 2 ? colour::Yellow : colour::Green);
  if constexpr (Line < kTimedMemoSlotCount) {
    double& start = State.MemoSlotStart[Line];
    if (start != 0.0 && SimulationTime() >= start + kTimedMemoSeconds) {
      setMemoSlot(Line, "");
      start = 0.0;
    }
  }
  return 0.0;
}

// The bodies are in this file and the header only declares them, so each line that an element
// table uses must be instantiated here, or linking fails.
template double MessageLine<0>(mirl::ElementRow*);
template double MessageLine<1>(mirl::ElementRow*);
template double MessageLine<2>(mirl::ElementRow*);
template double MessageLine<3>(mirl::ElementRow*);
template double MessageLine<4>(mirl::ElementRow*);
template double MemoLine<0>(mirl::ElementRow*);
template double MemoLine<1>(mirl::ElementRow*);
template double MemoLine<2>(mirl::ElementRow*);
template double MemoLine<3>(mirl::ElementRow*);
template double MemoLine<4>(mirl::ElementRow*);

} // namespace mirl::ecam::ewd
