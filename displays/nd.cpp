// ND: the navigation display with its moving map. Its map layer is a drawing surface on which the
// gauge callback draws traffic, navaids and the flight plan each frame (nd_map.cpp); over it the
// host draws the compass cards, pointers and texts of its element table (nd_elements.cpp).
//
// Host variables read by the drawing pass: Latitude_raw, Longitude_raw, Altitude_m, TrueHeading_deg,
// GpsDrivesNav_bool, OnGround_bool, MagneticHeading_deg, MagneticVariation_deg,
// Nav1ActiveFrequency_bcd, GpsWaypointIdent_text; and the host's GPS data block.
// Host variables read by the elements (nd_elements.cpp): MagneticHeading_deg, GroundSpeed_fps,
// WindDirection_deg, WindSpeed_kt, AutopilotHeadingHold_bool, AutopilotHeadingTarget_deg,
// GpsDesiredTrack_rad, GpsWaypointDistance_m, ClockHours_count, ClockMinutes_count, Nav1Course_deg,
// Nav1ToFrom_enum, Nav1IsLandingSystem_bool, Nav1Ident_text, Nav1LandingSystemIdent_text,
// Nav1DmeDistance_nm, Nav1RelativeBearing_deg, Nav2ActiveFrequency_bcd, Nav2Ident_text,
// Nav2DmeDistance_nm, Nav2RelativeBearing_deg, AdfFrequency_bcd, AdfFrequencyExtension_bcd,
// AdfIdent_text, AdfRelativeBearing_deg, GlideslopeValid_bool, GlideslopeDeviation_raw,
// LocaliserDeviation_raw.
// Events sent: none. Sounds: none.
// State written: FlightPlanTable, FlightPlanCount, FlightPlanLoaded, TrafficAlert.
// State read: NDmode, NDmapStyle, NDrangeNm, VOR, NDB, ARPT, WPT, CSTR, NavaidNames, NavaidFreqs,
// PlanCentreWaypoint, TrafficTable, TrafficSlotCount, NearbyNavaids, NearbyNavaidCount,
// NavaidSearchCount, MapRedrawEveryPass.
//
// A pass that would draw the picture the map layer already shows is left out (nd_map_change.h):
// the surface is not touched and the host is not asked to take it again.
#include "displays/gauges.h"
#include "displays/nd_elements.h"
#include "displays/nd_geometry.h"
#include "displays/nd_map.h"
#include "displays/nd_map_change.h"
#include "host/gps_data.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"

namespace mirl::displays {
namespace {

using host::Var;
using namespace nd;

// The host's GPS data block, asked for until it is found and kept from then on.
const void* GpsDataBlock = nullptr;
// Made at the first drawing pass that finds them missing; deleted when the gauge is released.
DrawingObjects Objects{};
bool ObjectsMade = false;
DirectLines Lines{};
// The picture on the map layer and what it was drawn from.
ShownMap Shown{};

void MakeDrawingObjects() {
  if (ObjectsMade) return;
  Objects = CreateDrawingObjects();
  ObjectsMade = true;
}

void ReleaseDrawingObjects() {
  // The host may make the surface anew as well.
  Shown.known = false;
  if (!ObjectsMade) return;
  ForgetLabels(MapLabels());
  DeleteDrawingObjects(Objects);
  ObjectsMade = false;
}

void FindGpsDataBlock() {
  if (GpsDataBlock != nullptr) return;
  host::ServiceTable* s = Services();
  if (s == nullptr || s->initialize_var_by_name == nullptr) return;
  // A whole variable record: the host writes all of it, and leaves the block's address (null when
  // it publishes none) in var_ptr.
  host::ModuleVar record{};
  s->initialize_var_by_name(&record, host::gps::kBlockName);
  GpsDataBlock = record.var_ptr;
}

MapInputs ReadInputs(const mirl::DrawingSurface& surface) {
  const auto style = State.NDmapStyle;
  MapInputs in;
  in.frame = MakeMapFrame(surface.width, surface.height, style, State.NDrangeNm, Real(Var::TrueHeading_deg));
  in.aircraft = {.latitude_deg = Real(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree,
                 .longitude_deg = Real(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree};
  in.altitude_ft = Real(Var::Altitude_m) * host::units::kFeetPerMetre;
  in.mode = State.NDmode;
  in.style = style;
  in.on_ground = OnGround();
  in.gps_guides = Integer(Var::GpsDrivesNav_bool) != 0;
  in.active_waypoint = Text(Var::GpsWaypointIdent_text);
  in.nav1_frequency_bcd = Integer(Var::Nav1ActiveFrequency_bcd);
  in.heading_deg = Real(Var::MagneticHeading_deg);
  in.magnetic_variation_deg = Real(Var::MagneticVariation_deg);
  in.show_vor = State.VOR != 0;
  in.show_ndb = State.NDB != 0;
  in.show_airports = State.ARPT != 0;
  in.show_waypoints = State.WPT != 0;
  in.show_plan = State.CSTR != 0;
  in.navaid_names = State.NavaidNames != 0;
  in.navaid_frequencies = State.NavaidFreqs != 0;
  in.plan_centre = State.PlanCentreWaypoint;
  return in;
}

void DrawMap(mirl::GaugeRow* gauge) {
  if (gauge->elements == nullptr || gauge->element_count <= kMapLayerIndex) return;
  mirl::ElementRow& layer = gauge->elements[kMapLayerIndex];
  const mirl::DrawingSurface surface = layer.detail.surface;
  MakeDrawingObjects();
  FindGpsDataBlock();
  if (surface.dc == nullptr || surface.width <= 0 || surface.height <= 0) {
    Shown.known = false;
    return;
  }
  const auto dc = static_cast<platform::HDC>(surface.dc);
  const MapInputs in = ReadInputs(surface);
  const MapData data = {
      .gps_block = GpsDataBlock,
      .plan = {.entries = State.FlightPlanTable, .count = &State.FlightPlanCount, .loaded = &State.FlightPlanLoaded},
      .traffic = State.TrafficTable,
      .traffic_count = State.TrafficSlotCount,
      .navaids = State.NearbyNavaids,
      .navaid_count = State.NearbyNavaidCount};

  if (State.MapRedrawEveryPass != 0) {
    Shown.known = false;
    const Canvas canvas = {
        .calls = &kPlatformCalls, .dc = dc, .objects = &Objects, .labels = &MapLabels(), .lines = &Lines};
    State.TrafficAlert = DrawMapPass(canvas, in, data);
    layer.flags &= ~host::ImageOnScreen;
    return;
  }

  const int next = 1 - Shown.shown;
  PassKey& key = Shown.keys[static_cast<std::size_t>(next)];
  ReadPassKey(key, in, data,
              {.objects = &Objects,
               .navaid_searches = State.NavaidSearchCount,
               .traffic_alert = State.TrafficAlert,
               .flight_plan_loaded = State.FlightPlanLoaded});
  if (Shown.known && key == Shown.keys[static_cast<std::size_t>(Shown.shown)]) return;

  // Every call recorded: the kept labels and the lines into the pixels come in when they are played.
  RecordedCalls& calls = Shown.recorded[static_cast<std::size_t>(next)];
  calls.size = 0;
  Recorder recorder{.calls = &calls, .target = dc};
  const Canvas canvas = {.calls = &kRecordingCalls, .dc = RecorderDc(recorder), .objects = &Objects};
  State.TrafficAlert = DrawMapPass(canvas, in, data);
  const bool same = Shown.known && Shown.calls_known && !recorder.drawn &&
                    calls == Shown.recorded[static_cast<std::size_t>(Shown.shown)];
  Shown.shown = next;
  Shown.known = true;
  Shown.calls_known = !recorder.drawn;
  if (same) return;
  if (!recorder.drawn) Play(calls, dc, &MapLabels(), Objects);
  layer.flags &= ~host::ImageOnScreen;
}

void NdCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::Release: ReleaseDrawingObjects(); break;
    case host::ServiceNumber::PreDraw: DrawMap(gauge); break;
    default: break;
  }
}

auto NdElements = NdElementTable(NdVariant::Nd);

} // namespace

mirl::GaugeRow NdGauge =
    MakeGauge("ND", kBackgroundWidth, NdElements.data(), NdElements.size(), nullptr, 0, NdCallback);

} // namespace mirl::displays
