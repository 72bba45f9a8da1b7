#include "cockpit/gauges.h"
#include "displays/gauges.h"
#include "ecam/gauges.h"
#include "fms/gauges.h"
#include "guidance/gauges.h"
#include "host/gauge_interface.h"
#include "module/published.h"
#include "panels/gauges.h"
#include "standby/gauges.h"

namespace {
void SIMCALL NothingToDo() {}
} // namespace

namespace mirl {
// clang-format off
GaugeRow* const GaugeRows[host::kGaugeCount + 1] = {
        &guidance::BaroGauge,
        &guidance::FcuGauge,
        &guidance::McpGauge,
        &guidance::FdGauge,
        &standby::AirspeedGauge,
        &standby::StdbyAltimeterGauge,
        &panels::LightsGauge,
        &panels::LandingGearGauge,
        &panels::GearLeverGauge,
        &panels::ParkingBrakeGauge,
        &panels::SpoilersGauge,
        &panels::RadioGauge,
        &panels::XpndrGauge,
        &panels::AudioGauge,
        &standby::ClockGauge,
        &standby::DdrmiGauge,
        &ecam::EwdGauge,
        &ecam::EwdForVcGauge,
        &panels::FlapsGauge,
        &ecam::WarningsGauge,
        &panels::RudderTrimGauge,
        &ecam::PageKeysGauge,
        &panels::EngineStartersGauge,
        &standby::StandbyAttitudeGauge,
        &ecam::SdGauge,
        &guidance::ThrottleGauge,
        &ecam::SdBottomGauge,
        &guidance::AlphaFloorGauge,
        &panels::HeatGauge,
        &panels::AcElecGauge,
        &panels::FuelHydGauge,
        &panels::FireGauge,
        &panels::AdirsGauge,
        &displays::PfdGauge,
        &displays::NdGauge,
        &displays::NdFakeGauge,
        &displays::NdForVcGauge,
        &standby::ChronoGauge,
        &fms::NavDataGauge,
        &fms::McduGauge,
        &module::KbGauge,
        &module::DebuggerGauge,
        nullptr,
};
// clang-format on
} // namespace mirl

extern "C" {
// The gauge headers are derived from the rows above when the module is loaded (PublishAtLoad).
__attribute__((visibility("default"))) host::Linkage Linkage = {
    .prefix = {.module_id = host::kLinkageModuleId,
               .module_init = NothingToDo,
               .module_deinit = NothingToDo,
               .module_flags = 0,
               .module_priority = 0,
               .module_version = host::kLinkageVersion},
    .gauges = {},
};

// Our own hosts' way from a published gauge to the rows behind it, for tests and traces.
__attribute__((visibility("default"))) const mirl::PublishedTables* MirlTables(const host::GaugeHeader* gauge) {
  return mirl::published::TablesOf(gauge);
}
}

namespace {

// The one place the published records are made from the tables, once, when the module is loaded.
// It must come after every table's own initialisation (some rows are computed when loaded): on
// Windows the library's entry point runs after all of them; elsewhere this file's initialiser runs
// last, as its layer is linked last (the gauge table test checks the headers against the rows).
void PublishAtLoad() { mirl::published::Publish(mirl::GaugeRows, host::kGaugeCount, Linkage.gauges); }

} // namespace

#if defined(_WIN32)
extern "C" int SIMCALL DllMain(void*, unsigned long reason, void*) {
  constexpr unsigned long kProcessAttach = 1;
  if (reason == kProcessAttach) PublishAtLoad();
  return 1;
}
#else
[[maybe_unused]] const bool published_at_load = (PublishAtLoad(), true);
#endif
