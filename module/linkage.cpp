/*
 * Exports, under an unmangled C name, the one table that leads the host to the module's gauges. It
 * gathers gauges defined across the guidance, standby, panels, ecam, displays, fms and module
 * folders, and their place in the list is the order the host sees. Only addresses are stored, so
 * the table does not depend on which gauge object is initialised first. The null pointer closes
 * the list, so a new gauge has to stand before it.
 */
#include "host/gauge_interface.h"
#include "guidance/gauges.h"
#include "standby/gauges.h"
#include "panels/gauges.h"
#include "ecam/gauges.h"
#include "displays/gauges.h"
#include "fms/gauges.h"
#include "module/gauges.h"

namespace {
// Serves as both initialise and release, since the module's start-up work hangs on gauge callbacks
// instead: KB's, for one, calls StartAndPeriodicSave on PreDraw.
void SIMCALL NothingToDo() {}
} // namespace

extern "C" {
// clang-format off
__attribute__((visibility("default"))) host::ModuleLinkage Linkage = {
    .module_id = host::kLinkageModuleId,
    .initialise = NothingToDo,
    .release = NothingToDo,
    .version = host::kLinkageVersion,
    .gauges = {
        &mirl::guidance::BaroGauge,
        &mirl::guidance::FcuGauge,
        &mirl::guidance::McpGauge,
        &mirl::guidance::FdGauge,
        &mirl::standby::AirspeedGauge,
        &mirl::standby::StdbyAltimeterGauge,
        &mirl::panels::LightsGauge,
        &mirl::panels::LandingGearGauge,
        &mirl::panels::GearLeverGauge,
        &mirl::panels::ParkingBrakeGauge,
        &mirl::panels::SpoilersGauge,
        &mirl::panels::RadioGauge,
        &mirl::panels::XpndrGauge,
        &mirl::panels::AudioGauge,
        &mirl::standby::ClockGauge,
        &mirl::standby::DdrmiGauge,
        &mirl::ecam::EwdGauge,
        &mirl::ecam::EwdForVcGauge,
        &mirl::panels::FlapsGauge,
        &mirl::ecam::WarningsGauge,
        &mirl::panels::RudderTrimGauge,
        &mirl::ecam::PageKeysGauge,
        &mirl::panels::EngineStartersGauge,
        &mirl::standby::StandbyAttitudeGauge,
        &mirl::ecam::SdGauge,
        &mirl::guidance::ThrottleGauge,
        &mirl::ecam::SdBottomGauge,
        &mirl::guidance::AlphaFloorGauge,
        &mirl::panels::HeatGauge,
        &mirl::panels::AcElecGauge,
        &mirl::panels::FuelHydGauge,
        &mirl::panels::FireGauge,
        &mirl::panels::AdirsGauge,
        &mirl::displays::PfdGauge,
        &mirl::displays::NdGauge,
        &mirl::displays::NdFakeGauge,
        &mirl::displays::NdForVcGauge,
        &mirl::standby::ChronoGauge,
        &mirl::fms::NavDataGauge,
        &mirl::fms::McduGauge,
        &mirl::module::KbGauge,
        &mirl::module::DebuggerGauge,
        nullptr,
    },
};
// clang-format on
}
