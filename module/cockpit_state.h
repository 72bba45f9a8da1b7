// Every module-wide variable that more than one gauge uses, each with its initial value.
// The module has one instance, `State`, living as long as the module is loaded.
#pragma once

#include <cstdint>

#include "ecam/flap_table.h"
#include "module/shared_types.h"

namespace mirl {

enum class FlightPhase : int32_t { Ground = 0, Climb = 1, Cruise = 2, Descent = 3 };
enum class NeedleSource : int32_t { Off = 0, Adf = 1, Vor = 2 };
enum class ChecklistKind : int32_t { None = 0, Takeoff = 1, Landing = 2 };

struct CockpitState {
  double SimulationTime = 0.0; // seconds, read from the host before each use
  int32_t OnGround = 0;        // nonzero on the ground, read from the host before each use

  int32_t IntegLight = 0;
  int32_t DebugBeep = 0;

  // Flight guidance
  int32_t Autopilot2Engaged = 0;
  int32_t SpeedManaged = 0;
  int32_t AltitudeManaged = 0;
  double ManagedSpeedTarget = 0.0; // knots
  int32_t FlightPhase = 0;         // mirl::FlightPhase
  int32_t AutolandActive = 0;

  // EFIS selections
  int32_t MainAltiMode = 0; // 0 hPa, 1 inHg
  int32_t MainAltiStd = 0;
  int32_t NDmode = 2;
  int32_t NDmapStyle = 0;
  int32_t NDrange = 3;
  int32_t NDrangeNm = 40;
  int32_t NAV1 = 2; // mirl::NeedleSource
  int32_t NAV2 = 2;
  int32_t CSTR = 1;
  int32_t WPT = 1;
  int32_t VOR = 1;
  int32_t NDB = 1;
  int32_t ARPT = 1;
  int32_t FD = 0;
  int32_t LS = 0;
  int32_t NavaidRefreshRequest = 1;

  // Displays
  double RadioAltOffset = 0.0; // feet
  double MaxSpeed = 0.0;       // knots
  double DriftAngle = 0.0;     // degrees, track minus heading
  int32_t ClockMinutes = 0;
  int32_t ActiveWaypointEta = 0; // minutes
  FlightPlanEntry FlightPlanTable[kFlightPlanCapacity] = {};
  int32_t FlightPlanCount = 0;
  int32_t FlightPlanLoaded = 0;
  int32_t TrafficAlert = 0;

  // ECAM
  MessageTable MessageList = {};
  char MemoSlots[kMemoSlotCount][kMemoTextSize] = {};
  double MemoSlotStart[kTimedMemoSlotCount] = {}; // seconds; 0 = not timed
  // The default table until the E/WD builds one from its parameter text: a panel without an E/WD
  // still tells retracted flaps from extended ones.
  double FlapThreshold[kFlapThresholdCount] = {DefaultFlapThreshold(0), DefaultFlapThreshold(1),
                                               DefaultFlapThreshold(2), DefaultFlapThreshold(3),
                                               DefaultFlapThreshold(4), DefaultFlapThreshold(5)};
  int32_t FlapPositionCount = 6;
  int32_t FlapSteps = 5;
  int32_t ThrustDetent = 0;
  double FuelUsed1 = 0.0; // kg
  double FuelUsed2 = 0.0; // kg
  int32_t FuelOnBoardKg = 0;
  int16_t ThrustLeverPercent = 0;
  int16_t AileronAxisInput = 0;
  int16_t ElevatorAxisInput = 0;
  int32_t ZeroFuelWeight = 0; // pounds x 256
  TrafficRecord TrafficTable[kTrafficCapacity] = {};
  int16_t TrafficSlotCount = 0;
  int32_t LandingArmed = 0;
  int32_t TakeoffRoll = 0;
  int32_t WarningActive = 0;
  int32_t CautionActive = 0;
  int32_t ChecklistState = 0; // mirl::ChecklistKind
  int32_t Engine1Running = 0;
  int32_t Engine2Running = 0;
  int32_t GearDownLocked = 0;
  int32_t ElecPageCall = 0;
  int32_t VacuumPageCall = 0;
  int32_t OilPageCall = 0;
  int32_t HydPageCall = 0;
  int32_t EngPageCall = 0;
  int32_t SdPage = 0;
  double StallThreshold = 25000.0;

  // MCDU
  int32_t CruiseAltStatus = 0;
  int32_t CruiseAltValue = 0; // feet
  int32_t NavaidNames = 1;
  int32_t NavaidFreqs = 1;
  int32_t AutoTune = 0;
  int32_t DirectMode = 0;
  int32_t PlanCentreWaypoint = 0;
  NavDataRecord NearbyNavaids[kNearbyNavaidCapacity] = {};
  int32_t NearbyNavaidCount = 0;

  // Panels
  int32_t SeatBelt = 0;
  int32_t NoSmoking = 0;
  int32_t EngineStartSequence = 0; // 1 engine 1, 2 engine 2
  int32_t Elac1On = 1;

  // Clocks
  int32_t ChronoMode = 0;
  double ChronoStart = 0.0; // seconds

  // Start and periodic save, run by the KB gauge
  int32_t StartupDone = 0;
  double AutosaveTime = 0.0; // seconds; 0 = not started
};

extern CockpitState State;

} // namespace mirl
