// Every piece of cockpit state that is not the MCDU's or the navigation database's, each with its
// initial value. The module has one instance, `State`, living as long as the module is loaded.
#pragma once

#include <cstdint>

#include "module/flap_table.h"
#include "module/nd_selections.h"
#include "module/shared_types.h"

namespace mirl {

enum class FlightPhase : int32_t { Ground = 0, Climb = 1, Cruise = 2, Descent = 3 };
// What a navigation display needle shows, as the EFIS control panel's selectors set it (NAV1, NAV2).
enum class NeedleSource : int32_t { Off = 0, Adf = 1, Vor = 2 };
enum class ChecklistKind : int32_t { None = 0, Takeoff = 1, Landing = 2 };
// An altimeter setting's unit: MainAltiMode, and the standby altimeter's own.
enum class AltimeterUnit : int32_t { Hectopascal = 0, InchOfMercury = 1 };
// The thrust lever detent the E/WD reports in `ThrustDetent`; between idle and climb the levers are
// in the manual range, where no detent clicks.
enum class ThrustLeverDetent : int32_t { Reverse = 0, Idle = 1, ManualRange = 2, Climb = 3, Flex = 4, Toga = 5 };
// Which engine the start sequence of the Engine Starters panel is starting (EngineStartSequence).
enum class EngineStart : int32_t { None = 0, Engine1 = 1, Engine2 = 2 };

// The flight control unit's selections (HdgTrackMode, SpdMachMode, AltiVar). A value the settings
// file brought in counts as set when it is not 0.
enum class HdgTrackSelection : int32_t { Heading = 0, Course = 1 };
enum class SpdMachSelection : int32_t { Knots = 0, Mach = 1 };
enum class AltitudeStep : int32_t { Hundred = 0, Thousand = 1 };
// The transponder's mode knob (XpndrMode).
enum class XpndrSetting : int32_t { Off = 0, Stby = 1, Xpdr = 2 };
// The standby chronometer (ChronoMode).
enum class Chronometer : int32_t { Reset = 0, Running = 1, Stopped = 2 };

// The thrust levers' reverse range, as a multiple of the forward range, until the Throttle gauge's
// parameter text gives its own.
inline constexpr double kDefaultReverseTravel = 1.0;

inline constexpr int kEngineCount = 2;
// Rows of the warning, memo and checklist logic that can be shown, at most.
inline constexpr int kWarningRowCapacity = 40;
// The E/WD's N1 limit while the levers are at idle or below.
inline constexpr int32_t kIdleN1Limit = 92;

// The rudder trim knob's pictures: it springs back to the centre.
enum class RudderKnobPicture : int32_t { Left = 0, Centre = 1, Right = 2 };
// The Engine Starters selector's positions, left to right; its picture is the position.
enum class EngineStartMode : int32_t { Crank = 0, Norm = 1, IgnStart = 2 };
// The radio management panel's selector keys.
enum class RadioChoice : int32_t { Com1 = 0, Com2 = 1, Nav1 = 2, Nav2 = 3, Adf = 4 };
// The ADF standby frequency at start, in tenths of kilohertz: 200.0 kHz.
inline constexpr int32_t kAdfStandbyAtStart = 2000;
inline constexpr int32_t kXpndrCodeDigits = 4;

// The standby clock's window (ClockDisplayMode) and its stopwatch (ClockStopwatchState).
enum class ClockWindow : int32_t { TimeOfDay = 0, Alternate = 1 };
enum class ClockStopwatch : int32_t { Reset = 0, Running = 1, Stopped = 2 };
// What each DDRMI needle points to: the selector's picture, 0 or 1.
enum class DdrmiLeftSource : int32_t { Vor1 = 0, Adf = 1 };
enum class DdrmiRightSource : int32_t { Vor2 = 0, Adf = 1 };

using MemoSlotTexts = char[kMemoSlotCount][kMemoTextSize];

// The system display's pages, as `SdPage` holds them.
enum class SystemPage : int32_t {
  None = 0,
  Engine = 1,
  CabinPressure = 2,
  Electrical = 3,
  Hydraulics = 4,
  Fuel = 5,
  Doors = 6,
  Wheels = 7,
  FlightControls = 8,
  Cruise = 9,
};
inline constexpr int32_t kSystemPageCount = 10; // with None

// A system page call (`ElecPageCall`, `FuelPageCall1` ...): raised by a failure, seen by a page key.
enum class PageCall : int32_t { None = 0, Pending = 1, Seen = 2 };

// Why the system display chose its page automatically, as `SdAutoPage` holds it; 0 = not yet chosen.
enum class AutoPageCode : int32_t {
  None = 0,
  ColdAndDark = 1,
  EngineStart = 2,
  Taxi = 3,
  TakeoffRoll = 4,
  FlapsOut = 5,
  Clean = 6,
  DoorOpen = 7,
  GearMoving = 8,
  FuelCall = 9,
  ElecCall = 10,
  OilCall = 11,
  HydCall = 12,
  EngCall = 13,
};

// A row of an enum type holds whatever integer the settings file or the read-out put there: every
// reader treats a value that names no enumerator as its own documented fallback.

// One member per row of cockpit_state.def, all zero until `ResetCockpitState` (run when the module
// loads) gives each its initial value; so the large tables cost nothing in the module file.
struct CockpitState {
#define STATE(name, type, initial, owner, key, order) type name;
#define STATE_ARRAY(name, type, extent, owner) type name[extent];
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
};

// Gives every row its initial value.
void ResetCockpitState();

extern CockpitState State;

} // namespace mirl
