#include "module/cockpit_state.h"

#include <array>
#include <type_traits>

#include "displays/pfd.h"
#include "guidance/fcu.h"
#include "host/gauge_interface.h"
#include "panels/xpndr.h"

namespace mirl {

CockpitState State;

namespace {

template <typename T>
constexpr host::StateProbe Probe(const char* name, T& value) {
  using E = std::remove_all_extents_t<T>;
  constexpr int32_t count = std::is_array_v<T> ? static_cast<int32_t>(sizeof(T) / sizeof(E)) : 1;
  if constexpr (std::is_same_v<E, double>) return {name, host::StateType::Double, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int16_t>) return {name, host::StateType::Int16, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int32_t>) return {name, host::StateType::Int, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<T, char[kMemoSlotCount][kMemoTextSize]>)
    return {name, host::StateType::Text, &value, kMemoSlotCount, kMemoTextSize};
  else if constexpr (std::is_same_v<E, MessageTable>)
    return {name, host::StateType::MessageList, &value, kMessageCount, sizeof(MessageEntry)};
  else return {name, host::StateType::Record, &value, count, sizeof(E)};
}

#define PROBE(field) Probe(#field, State.field)

const auto probes = std::to_array<host::StateProbe>({
    PROBE(SimulationTime), PROBE(OnGround), PROBE(IntegLight), PROBE(DebugBeep),
    PROBE(Autopilot2Engaged), PROBE(SpeedManaged), PROBE(AltitudeManaged), PROBE(ManagedSpeedTarget),
    PROBE(FlightPhase), PROBE(AutolandActive),
    PROBE(MainAltiMode), PROBE(MainAltiStd), PROBE(NDmode), PROBE(NDmapStyle), PROBE(NDrange),
    PROBE(NDrangeNm), PROBE(NAV1), PROBE(NAV2), PROBE(CSTR), PROBE(WPT), PROBE(VOR), PROBE(NDB),
    PROBE(ARPT), PROBE(FD), PROBE(LS), PROBE(NavaidRefreshRequest),
    PROBE(RadioAltOffset), PROBE(MaxSpeed), PROBE(DriftAngle), PROBE(ClockMinutes),
    PROBE(ActiveWaypointEta), PROBE(FlightPlanTable), PROBE(FlightPlanCount), PROBE(FlightPlanLoaded),
    PROBE(TrafficAlert),
    PROBE(MessageList), PROBE(MemoSlots), PROBE(MemoSlotStart), PROBE(FlapThreshold),
    PROBE(FlapPositionCount), PROBE(FlapSteps), PROBE(ThrustDetent), PROBE(FuelUsed1), PROBE(FuelUsed2),
    PROBE(FuelOnBoardKg), PROBE(ThrustLeverPercent), PROBE(AileronAxisInput), PROBE(ElevatorAxisInput),
    PROBE(ZeroFuelWeight), PROBE(TrafficTable), PROBE(TrafficSlotCount), PROBE(LandingArmed),
    PROBE(TakeoffRoll), PROBE(WarningActive), PROBE(CautionActive), PROBE(ChecklistState),
    PROBE(Engine1Running), PROBE(Engine2Running), PROBE(GearDownLocked), PROBE(ElecPageCall),
    PROBE(VacuumPageCall), PROBE(OilPageCall), PROBE(HydPageCall), PROBE(EngPageCall), PROBE(SdPage),
    PROBE(StallThreshold),
    PROBE(CruiseAltStatus), PROBE(CruiseAltValue), PROBE(NavaidNames), PROBE(NavaidFreqs),
    PROBE(AutoTune), PROBE(DirectMode), PROBE(PlanCentreWaypoint), PROBE(NearbyNavaids),
    PROBE(NearbyNavaidCount),
    PROBE(SeatBelt), PROBE(NoSmoking), PROBE(EngineStartSequence), PROBE(Elac1On),
    PROBE(ChronoMode), PROBE(ChronoStart),
    PROBE(StartupDone), PROBE(AutosaveTime),
    // Selections of single panels that the settings file restores.
    Probe("HdgTrackMode", guidance::HdgTrackMode), Probe("SpdMachMode", guidance::SpdMachMode),
    Probe("AltiVar", guidance::AltiVar), Probe("HeadingManaged", guidance::HeadingManaged),
    Probe("XpndrMode", panels::XpndrMode),
    // The PFD's start-up and target symbols.
    Probe("PfdStarted", displays::PfdStarted), Probe("SpeedTargetInView", displays::SpeedTargetInView),
    Probe("AltitudeTargetInView", displays::AltitudeTargetInView), Probe("FmaBoxStart", displays::FmaBoxStart),
});

#undef PROBE

} // namespace
} // namespace mirl

extern "C" __attribute__((visibility("default"))) const host::StateProbe* MirlStateProbes(int32_t* count) {
  if (count) *count = static_cast<int32_t>(mirl::probes.size());
  return mirl::probes.data();
}
