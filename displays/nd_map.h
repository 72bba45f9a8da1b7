// The navigation display's moving map as plain functions: the map frame and projection, the copy of
// the host's GPS flight plan, and the drawing of traffic, navaids and the flight plan through a
// table of drawing calls. The gauge passes the platform's calls; a test passes a recorder, so the
// map can be checked call by call without a host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "displays/nd_labels.h"
#include "module/nd_selections.h"
#include "module/shared_types.h"
#include "platform/gdi.h"
#include "platform/lines.h"

namespace mirl::displays::nd {

using mirl::NdMapStyle;
using mirl::NdMode;

// Where the map stands on its surface, recomputed at every drawing pass from the surface's size.
struct MapFrame {
  int32_t width = 0, height = 0; // the surface, pixels
  double sx = 0.0, sy = 0.0;     // pixels per design pixel
  int32_t s = 0;                 // symbol size
  int32_t rx = 0, ry = 0;        // map radius
  int32_t cx = 0, cy = 0;        // map centre
  double ppx = 0.0, ppy = 0.0;   // pixels per nautical mile
  double heading_rad = 0.0;      // true heading: the map turns with it
};

MapFrame MakeMapFrame(int32_t width, int32_t height, NdMapStyle style, int32_t range_nm, double true_heading_deg);

struct Position {
  double latitude_deg = 0.0, longitude_deg = 0.0;
};

struct MapPoint {
  int32_t x = 0, y = 0;
  double distance_nm = 0.0;
};

enum class Orientation { HeadingUp, NorthUp };

// A point's latitude and longitude with their sines and cosines: what the projection needs of it,
// worked out once for a point that stays where it is from one pass to the next.
struct PointTrig {
  double latitude_deg = 0.0, longitude_deg = 0.0;
  double sin_lat = 0.0, cos_lat = 1.0, sin_lon = 0.0, cos_lon = 1.0;
};
PointTrig TrigOf(Position p);

// Points as seen from one reference point on the map: the great circle from the reference, turned
// with the map heading when heading up. What belongs to the reference and the heading is worked
// out once, for the thousands of points a pass places; what belongs to a point, once for as long
// as it stays (TrigOf), so that placing it takes no sine or cosine.
class Projector {
 public:
  Projector(const MapFrame& frame, Position from, Orientation orientation);
  MapPoint operator()(Position to) const { return Of(TrigOf(to)); }
  MapPoint Of(const PointTrig& to) const;

 private:
  const MapFrame* frame_;
  double sin_from_, cos_from_;         // of the reference's latitude
  double sin_from_lon_, cos_from_lon_; // of its longitude
  double sin_turn_, cos_turn_;         // of the angle the map is turned by
};

// The point at `to` as seen from `from` on the map.
MapPoint Project(const MapFrame& frame, Position from, Position to, Orientation orientation);

// The drawing calls the map makes, with the platform's signatures.
struct DrawingCalls {
  decltype(&platform::SelectObject) select_object;
  decltype(&platform::GetStockObject) stock_object;
  decltype(&platform::MoveToEx) move_to;
  decltype(&platform::LineTo) line_to;
  decltype(&platform::Rectangle) rectangle;
  decltype(&platform::Ellipse) ellipse;
  decltype(&platform::DrawTextA) draw_text;
  decltype(&platform::SetTextColor) text_colour;
  decltype(&platform::SetBkMode) background_mode;
};
extern const DrawingCalls kPlatformCalls;

// The seven drawing objects of the map, made once and kept until the gauge is released.
struct DrawingObjects {
  platform::HPEN green, magenta, white_dotted, yellow, grey;
  platform::HFONT label_font, navaid_font;
};

// Makes the seven objects: pens one pixel wide, the label and navaid fonts.
DrawingObjects CreateDrawingObjects();
// Deletes those that exist and leaves every handle null.
void DeleteDrawingObjects(DrawingObjects& objects);

// Solid lines put straight into the surface's pixels, as the platform's LineTo draws them (the same
// rasteriser here, the system's GDI rules there), instead of a call per line: a drawing pass sets it
// up when its surface's pixels can be had. Lines of other pens, and lines reaching off the surface,
// still go through the calls, the position handed over first.
struct DirectLines {
  platform::PixelBuffer pixels{};
  bool on = false;
  bool solid = false; // the pen selected last is solid, in `ink`
  uint32_t ink = 0;
  int32_t x = 0, y = 0;       // the current position
  bool position_owed = false; // not yet given to the device context
  bool system_drew = false;   // a call drew since the pixels were last written here
  int32_t drawn = 0;          // lines drawn into the pixels since the start
};

struct Canvas {
  const DrawingCalls* calls;
  platform::HDC dc;
  const DrawingObjects* objects;
  // Leave out items whose symbol and labels lie wholly off the surface (the picture is the same).
  bool cull = true;
  // Labels from kept coverage of the host's text (the picture is the same); null: every label by
  // DrawTextA. A drawing pass names its surface as the cache's target itself.
  LabelCache* labels = nullptr;
  // Solid lines into the pixels (the picture is the same); null: every line by LineTo.
  DirectLines* lines = nullptr;
};

// What the map is drawn from besides its tables.
struct MapInputs {
  MapFrame frame;
  Position aircraft;
  double altitude_ft = 0.0;
  NdMode mode = NdMode::Nav;
  NdMapStyle style = NdMapStyle::Rose;
  bool on_ground = false;
  bool gps_guides = false;             // navigation guided by the host's GPS
  const char* active_waypoint = "";    // GPS active waypoint identifier
  int32_t nav1_frequency_bcd = 0;      // picks the tuned ILS
  double heading_deg = 0.0;            // magnetic, for the ILS course line
  double magnetic_variation_deg = 0.0;
  bool show_vor = true, show_ndb = true, show_airports = true, show_waypoints = true, show_plan = true;
  bool navaid_names = true, navaid_frequencies = true;
  int32_t plan_centre = 0; // the flight-plan entry the plan layout is centred on
};

// The module's copy of the host's flight plan.
struct FlightPlan {
  std::span<FlightPlanEntry> entries; // the whole table
  int32_t* count;
  int32_t* loaded;
};

// Copies the flight plan from the host's GPS data block (null: none) and places every entry on the
// map. Reads nothing past the size the block declares, at most the table's capacity of entries, and
// only entries of the declared entry size; a missing or too small block leaves the copy as it was.
// False when it did so.
bool RefreshFlightPlan(const void* gps_block, const MapInputs& in, FlightPlan plan);

// Draws the traffic of the first `slot_count` records and returns the traffic alert.
bool DrawTraffic(const Canvas& canvas, const MapInputs& in, std::span<const TrafficRecord> traffic,
                 int32_t slot_count);
void DrawNavaids(const Canvas& canvas, const MapInputs& in, std::span<const NavDataRecord> navaids,
                 int32_t navaid_count);
void DrawFlightPlan(const Canvas& canvas, const MapInputs& in, std::span<const FlightPlanEntry> entries,
                    int32_t count);

// Starts the direct lines on the canvas's surface, when its pixels can be had; ends them, handing
// the device context the position they left. A drawing pass does both itself.
void StartDirectLines(const Canvas& canvas);
void EndDirectLines(const Canvas& canvas);

// Everything one drawing pass draws from besides its inputs.
struct MapData {
  const void* gps_block; // the host's GPS data block, or null
  FlightPlan plan;
  std::span<const TrafficRecord> traffic;
  int32_t traffic_count;
  std::span<const NavDataRecord> navaids;
  int32_t navaid_count;
};

// One whole drawing pass on a surface of the frame's size: clears it, refreshes the flight-plan
// copy, then draws traffic, navaids and the flight plan. Returns the traffic alert.
bool DrawMapPass(const Canvas& canvas, const MapInputs& in, const MapData& data);

// "1%d%d.%d%d" of a NAV frequency's four binary-coded decimal digits, into `text` of `size` bytes.
void FormatNavFrequency(char* text, std::size_t size, int32_t bcd);

} // namespace mirl::displays::nd
