// ND for VC: the navigation display's virtual-cockpit copy. The same elements as the ND
// (nd_elements.cpp), map layer included, but no drawing pass: its map stays black, and it neither
// copies the flight plan nor raises the traffic alert. Its arrival time shows what an ND computed
// last, its rose range labels show in the rose only, and its chronometer readout keeps its own
// frozen seconds. A callback that acts on no service; no mouse areas.
//
// Host variables read (through the shared element updates): MagneticHeading_deg,
// AutopilotHeadingHold_bool, AutopilotHeadingTarget_deg, AdfRelativeBearing_deg,
// Nav1RelativeBearing_deg, Nav2RelativeBearing_deg, GpsDrivesNav_bool, GpsDesiredTrack_rad,
// Nav1Course_deg, Nav1ToFrom_enum, LocaliserDeviation_raw, GlideslopeDeviation_raw,
// GlideslopeValid_bool, Nav1IsLandingSystem_bool, WindSpeed_kt, WindDirection_deg, OnGround_bool,
// GroundSpeed_fps, GpsWaypointIdent_text, GpsWaypointDistance_m, Nav1DmeDistance_nm,
// Nav2DmeDistance_nm, Nav1ActiveFrequency_bcd, Nav2ActiveFrequency_bcd, Nav1LandingSystemIdent_text,
// Nav1Ident_text, Nav2Ident_text, AdfIdent_text, AdfFrequency_bcd, AdfFrequencyExtension_bcd,
// SimulationTime_s.
// Events sent: none. Sounds: none. State written: none.
// State read: NDmode, NDmapStyle, NDrange, NAV1, NAV2, DriftAngle, ActiveWaypointEta, ChronoMode,
// ChronoStart.
#include "displays/gauges.h"
#include "displays/nd_elements.h"
#include "displays/nd_geometry.h"
#include "module/gauge_support.h"

namespace mirl::displays {
namespace {

auto NdForVcElements = nd::NdElementTable(nd::NdVariant::NdForVc);

} // namespace

mirl::GaugeRow NdForVcGauge = MakeGauge("ND for VC", nd::kBackgroundWidth, NdForVcElements.data(),
                                        NdForVcElements.size(), nullptr, 0, NoWorkCallback);

} // namespace mirl::displays
