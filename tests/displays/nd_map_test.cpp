// The map drawn on a recording device context: each symbol's exact lines and ellipses, the labels'
// rectangles, traffic near, far and alerting, the single ILS course line, the flight plan's pens and
// marks; and on a real surface, that leaving out what lies off it changes no pixel.
#include <gtest/gtest.h>

#include <limits>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "displays/nd_map.h"
#include "module/palette.h"
#include "platform/gdi.h"
#include "simhost/render/gdi_text.h"
#include "tests/displays/nd_navaid.h"
#include "tests/displays/nd_recorder.h"

namespace {

using namespace mirl::displays::nd;
using mirl::FlightPlanEntry;
using mirl::NavDataKind;
using mirl::NavDataRecord;
using mirl::TrafficRecord;
using nd_test::Navaid;
using nd_test::Only;
using nd_test::RecordingCanvas;
using nd_test::Take;
using Calls = std::vector<std::string>;

// The map at its design size, 40 NM range: symbol size 3, centre (100, 109), 79 px to the ring.
MapInputs Inputs(NdMode mode = NdMode::Nav, NdMapStyle style = NdMapStyle::Rose) {
  // The mode decides what is drawn and the style how the map is laid out, and the two are set
  // apart: a test that passes a mode alone still gets the rose layout. The heading handed to the
  // frame is 0 here, separate from `heading_deg`, which the ILS test sets itself.
  MapInputs in;
  in.frame = MakeMapFrame(200, 209, style, 40, 0.0);
  in.mode = mode;
  in.style = style;
  return in;
}

Calls DrawOne(const NavDataRecord& n, const MapInputs& in = Inputs()) {
  // Drops whatever an earlier draw left in the shared record, so the list returned holds this
  // navaid's calls alone.
  Take();
  DrawNavaids(RecordingCanvas(), in, {&n, 1}, 1);
  return Take();
}

TEST(NdMapFrame, LayoutsAndScales) {
  // The heading goes in as degrees and is kept as radians: 90 comes out as 1.5707963.
  const MapFrame rose = MakeMapFrame(200, 209, NdMapStyle::Rose, 40, 90.0);
  EXPECT_EQ(rose.s, 3);
  EXPECT_EQ((std::vector<int>{rose.rx, rose.ry, rose.cx, rose.cy}), (std::vector<int>{79, 79, 100, 109}));
  EXPECT_DOUBLE_EQ(rose.ppx, 79.0 / 40.0);
  EXPECT_NEAR(rose.heading_rad, 1.5707963, 1e-6);
  // 600 by 627 is three times the design size, so the symbol size goes from 3 to 9. The arc's
  // centre stays halfway across (300) but sits low on the surface, at 534 of 627.
  const MapFrame arc = MakeMapFrame(600, 627, NdMapStyle::Arc, 320, 0.0);
  EXPECT_EQ(arc.s, 9);
  EXPECT_EQ((std::vector<int>{arc.rx, arc.ry, arc.cx, arc.cy}), (std::vector<int>{417, 417, 300, 534}));
  const MapFrame none = MakeMapFrame(0, 0, NdMapStyle::Plan, 0, 0.0);
  EXPECT_EQ(none.ppx, 0.0) << "no range: everything at the centre, nothing divided by zero";
}

TEST(NdMapProjection, HeadingUpTurnsWithTheMapPlanStaysNorthUp) {
  MapFrame f = MakeMapFrame(200, 209, NdMapStyle::Rose, 40, 90.0);
  // A degree of latitude is 60 NM, so 20/60 of a degree puts the point 20 NM north of the
  // aircraft.
  const Position here{0.0, 0.0}, north{20.0 / 60.0, 0.0};
  const MapPoint up = Project(f, here, north, Orientation::NorthUp);
  EXPECT_EQ(up.x, 100);
  EXPECT_EQ(up.y, 109 - 39); // 20 NM at 79/40 px per NM, truncated
  EXPECT_NEAR(up.distance_nm, 20.0, 1e-9);
  const MapPoint turned = Project(f, here, north, Orientation::HeadingUp);
  // The same 20 NM is 20 * 79 / 40 = 39.5 px, cut to 39, now laid along x because the frame's
  // heading is 90 degrees. The north-up call above used the same frame and ignored that heading.
  EXPECT_EQ(turned.x, 100 - 39) << "heading east: north lies to the left";
  EXPECT_EQ(turned.y, 109);
}

TEST(NdMapNavaids, EachKindsSymbolAndLabels) {
  struct Case {
    NavDataRecord navaid;
    Calls shapes; // lines and ellipses, in order
    Calls labels;
  };
  // The navaids stand at (0, 0), which falls on the map centre (100, 109). GDI leaves out the last
  // point of a line and the right and bottom edges of an ellipse, hence ends such as 116 for a
  // stroke covering 103 to 115. Labels start 5 px right of the centre and take 5 px a character:
  // 'NIZ' spans 105 to 120, '112.40' spans 105 to 135, one row 7 px lower.
  const Case cases[] = {
      {Navaid(NavDataKind::Vor, "NIZ", "112.40"),
       {"ellipse 97,106,104,113", "line 103,109 -> 107,109", "line 97,109 -> 93,109", "line 100,106 -> 100,102",
        "line 100,112 -> 100,116"},
       {"text 'NIZ' 105,106,120,114", "text '112.40' 105,113,135,121"}},
      {Navaid(NavDataKind::Ndb, "CT", "387"), {"ellipse 97,106,103,112"},
       {"text 'CT' 105,106,115,114", "text '387' 105,113,120,121"}},
      {Navaid(NavDataKind::Airport, "LFMN", "129.60"),
       {"line 100,103 -> 100,116", "line 94,109 -> 107,109", "line 96,105 -> 105,114", "line 104,105 -> 95,114"},
       {"text 'LFMN' 105,106,125,114", "text '129.60' 105,113,135,121"}},
      {Navaid(NavDataKind::Intersection, "ABADO", ""),
       {"line 100,106 -> 103,109", "line 103,109 -> 97,109", "line 97,109 -> 100,106"},
       {"text 'ABADO' 105,106,130,114"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.navaid.identifier);
    const Calls calls = DrawOne(k.navaid);
    // Ellipses are put ahead of the lines whatever order they were drawn in, so the expected lists
    // name them first. Order is checked within each sort of shape, not between the two.
    Calls shapes = Only(calls, "line");
    const Calls ellipses = Only(calls, "ellipse");
    shapes.insert(shapes.begin(), ellipses.begin(), ellipses.end());
    EXPECT_EQ(shapes, k.shapes);
    EXPECT_EQ(Only(calls, "text"), k.labels);
    // One selection each of pen, text colour and font: a repeated or extra selection would
    // lengthen the list and fail.
    EXPECT_EQ(Only(calls, "pen"), (Calls{"pen magenta"}));
    EXPECT_EQ(Only(calls, "colour"), (Calls{"colour FF00FF"}));
    EXPECT_EQ(Only(calls, "font"), (Calls{"font navaid"}));
  }
}

TEST(NdMapNavaids, SelectionsAndLabelOptions) {
  const NavDataRecord vor = Navaid(NavDataKind::Vor, "NIZ", "112.40");
  MapInputs in = Inputs();
  in.navaid_names = in.navaid_frequencies = false;
  Calls calls = DrawOne(vor, in);
  EXPECT_EQ(Only(calls, "text"), Calls{}) << "symbols only";
  EXPECT_EQ(Only(calls, "ellipse").size(), 1u);

  in = Inputs();
  in.navaid_frequencies = false;
  // With the frequency off, the name keeps the rectangle it has when both labels are shown.
  EXPECT_EQ(Only(DrawOne(vor, in), "text"), (Calls{"text 'NIZ' 105,106,120,114"}));

  // Pairs a navaid with the one flag that governs its kind, held as a pointer to member so that a
  // single loop can clear a different flag for each row.
  struct Off {
    NavDataRecord navaid;
    bool MapInputs::*selection;
  };
  for (const Off& o : {Off{vor, &MapInputs::show_vor}, Off{Navaid(NavDataKind::Ndb, "CT", "387"), &MapInputs::show_ndb},
                       Off{Navaid(NavDataKind::Airport, "LFMN", "1"), &MapInputs::show_airports},
                       Off{Navaid(NavDataKind::Intersection, "ABADO", ""), &MapInputs::show_waypoints}}) {
    in = Inputs();
    // The other flags keep their defaults, so a kind that answered to the wrong flag would still
    // be drawn and fail here.
    in.*o.selection = false;
    calls = DrawOne(o.navaid, in);
    // Pens, colours and fonts may still be selected; what must be missing is shapes and labels.
    EXPECT_EQ(Only(calls, "line").size() + Only(calls, "ellipse").size() + Only(calls, "text").size(), 0u)
        << o.navaid.identifier;
  }
  // An unknown kind is passed over, and the plan layout draws no navaids at all.
  NavDataRecord odd = vor;
  // Apart from its kind this is still the VOR, which would have drawn four lines.
  odd.kind = 9;
  EXPECT_EQ(Only(DrawOne(odd), "line"), Calls{});
  // Here the whole record must be empty, pen and font selections included.
  EXPECT_EQ(DrawOne(vor, Inputs(NdMode::Plan, NdMapStyle::Plan)), Calls{});
}

TEST(NdMapNavaids, OnlyTheFirstTunedIlsGetsItsCourseLine) {
  MapInputs in = Inputs();
  // Four BCD digits with the leading 1 of the frequency left out: 0, 9, 9, 5 reads 109.95, the
  // text the second and third rows carry.
  in.nav1_frequency_bcd = 0x0995; // 109.95
  in.heading_deg = 40.0;
  in.magnetic_variation_deg = 5.0;
  const NavDataRecord navaids[] = {
      Navaid(NavDataKind::Ils, "NA", "110.70", 0, 0, 42),  // another frequency
      Navaid(NavDataKind::Ils, "NI", "109.95", 0, 0, 135), // course 135 - (40 + 5) = 90 relative: across
      Navaid(NavDataKind::Ils, "NX", "109.95", 0, 0, 45),
  };
  Take();
  DrawNavaids(RecordingCanvas(), in, navaids, 3);
  const Calls calls = Take();
  // The course line is two strokes from the centre, 200 px each way: x = 100 + 200 and 100 - 200.
  // The third row is tuned too, but its relative course is 45 - 45 = 0, so its strokes would run
  // up and down and show up here.
  EXPECT_EQ(Only(calls, "line"), (Calls{"line 100,109 -> 300,109", "line 100,109 -> -100,109"}));
  // The magenta pen is selected again after the dotted line, so symbols drawn later do not come
  // out white and dotted.
  EXPECT_EQ(Only(calls, "pen"), (Calls{"pen magenta", "pen white dotted", "pen magenta"}));
  EXPECT_EQ(Only(calls, "text"), Calls{}) << "the localiser has no labels";
}

// A variation or a course no instrument gives still draws the one line their bounded readings
// point along: the variation of -1e300 reads as -2^53, 32 degrees short of a whole number of turns,
// so the line is that of a variation of -32 (course 135 - (40 - 32) = 127 relative); a course of the
// lowest int is that course less its whole turns.
TEST(NdMapNavaids, AnAbsurdVariationOrCourseDrawsTheLineOfItsBoundedReading) {
  const auto course_line = [](double variation, int32_t course) {
    MapInputs in = Inputs();
    in.nav1_frequency_bcd = 0x0995; // 109.95
    in.heading_deg = 40.0;
    in.magnetic_variation_deg = variation;
    const NavDataRecord ils[] = {Navaid(NavDataKind::Ils, "NI", "109.95", 0, 0, course)};
    Take();
    DrawNavaids(RecordingCanvas(), in, ils, 1);
    return Only(Take(), "line");
  };
  EXPECT_EQ(course_line(-1e300, 135), course_line(-32.0, 135));
  EXPECT_EQ(course_line(-1e300, 135), (Calls{"line 100,109 -> 259,234", "line 100,109 -> -59,-16"}));
  EXPECT_EQ(course_line(5.0, std::numeric_limits<int32_t>::min()), course_line(5.0, -2147483648LL % 360));
}

// Give a nonzero identifier to traffic that is to be drawn: `DrawTraffic` takes 0 as an empty
// slot.
TrafficRecord Traffic(uint32_t id, float lat, float lon, float alt_ft) {
  TrafficRecord t{};
  t.identifier = id;
  t.latitude_deg = lat;
  t.longitude_deg = lon;
  t.altitude_ft = alt_ft;
  return t;
}

TEST(NdMapTraffic, NearFarAndAlert) {
  struct Case {
    const char* what;
    // The aircraft stands this far south of the traffic at (0, 0). The distance on the sphere comes
    // through an arc cosine, good to about 1e-9 NM here: the edges are tried a hair beyond.
    double miles_south;
    // Height over the aircraft, which flies at 10000 ft. The label gives it in hundreds of feet
    // cut toward zero: 999 gives +9, -1040 gives -10 and 50 gives +0.
    float above_ft;
    bool on_ground;
    const char* pen;
    const char* colour;
    const char* label;
    bool alert;
  };
  // The rows step over one limit at a time. Traffic is near (white pen) inside 10 NM and less than
  // 1000 ft above or below, so exactly -1000 ft is already grey at 1 NM. The alert also needs the
  // distance to be within 5 NM and the aircraft to be off the ground.
  const Case cases[] = {
      {"near and alerting", 4.9, 999, false, "pen white", "colour 3287FF", "+9", true},
      {"near, outside the alert ring", 5.000001, 999, false, "pen white", "colour 3287FF", "+9", false},
      {"near on the ground", 4.9, 999, true, "pen white", "colour 3287FF", "+9", false},
      {"far", 10.000001, 500, false, "pen grey", "colour 787878", "+5", false},
      {"close but 1000 ft below", 1.0, -1000, false, "pen grey", "colour 787878", "-10", false},
      {"below", 3.0, -1040, false, "pen grey", "colour 787878", "-10", false},
      {"a little above", 3.0, 50, false, "pen white", "colour 3287FF", "+0", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MapInputs in = Inputs();
    in.aircraft = {-k.miles_south / 60.0, 0.0};
    in.altitude_ft = 10000.0;
    in.on_ground = k.on_ground;
    const TrafficRecord t[] = {Traffic(7, 0.0f, 0.0f, 10000.0f + k.above_ft)};
    Take();
    // The return value is the alert, and it is checked apart from the pen: traffic can be drawn as
    // near without raising it.
    EXPECT_EQ(DrawTraffic(RecordingCanvas(false), in, t, 1), k.alert);
    const Calls calls = Take();
    EXPECT_EQ(Only(calls, "pen"), Calls{k.pen});
    EXPECT_EQ(Only(calls, "colour"), Calls{k.colour});
    const Calls labels = Only(calls, "text");
    ASSERT_EQ(labels.size(), 1u);
    // Compares the label without its rectangle. Position 6 is the first character after "text '",
    // so the search passes the space before the quote and stops at the one that follows the label.
    EXPECT_EQ(labels[0].substr(0, labels[0].find(' ', 6)), "text '" + std::string(k.label) + "'");
  }
}

TEST(NdMapTraffic, DiamondLabelBoxEmptySlotsAndPlanLayout) {
  MapInputs in = Inputs();
  in.aircraft = {-4.9 / 60.0, 0.0};
  in.altitude_ft = 10000.0;
  // The first slot has identifier 0 and the third lies past the count of 2. Both are level with
  // the aircraft, so drawing either one would add a diamond and a '+0' label to the record.
  const TrafficRecord t[] = {Traffic(0, 0.0f, 0.0f, 10000.0f), Traffic(7, 0.0f, 0.0f, 10999.0f),
                             Traffic(8, 0.0f, 0.0f, 10000.0f)};
  Take();
  EXPECT_TRUE(DrawTraffic(RecordingCanvas(), in, t, 2)) << "only the slots counted, the empty one passed over";
  const Calls calls = Take();
  // 4.9 NM ahead at 79/40 px per NM: 9 px above the centre.
  EXPECT_EQ(Only(calls, "line"), (Calls{"line 100,97 -> 103,100", "line 103,100 -> 100,103",
                                        "line 100,103 -> 97,100", "line 97,100 -> 100,97"}));
  // Traffic labels take 7 px a character and 14 px in height: two characters from 103 reach 117.
  EXPECT_EQ(Only(calls, "text"), (Calls{"text '+9' 103,94,117,108"}));

  Take();
  in = Inputs(NdMode::Plan, NdMapStyle::Plan);
  // The new inputs start from defaults, so the aircraft's place and altitude have to be set again
  // for the alert to be raised.
  in.aircraft = {-4.9 / 60.0, 0.0};
  in.altitude_ft = 10000.0;
  EXPECT_TRUE(DrawTraffic(RecordingCanvas(), in, t, 3)) << "the plan layout still raises the alert";
  EXPECT_EQ(Take(), Calls{}) << "and draws no traffic";
  EXPECT_FALSE(DrawTraffic(RecordingCanvas(), in, t, -5)) << "a negative slot count reads nothing";
  // Three records stand behind a count of 30000, so the span's own length has to bound the loop.
  EXPECT_TRUE(DrawTraffic(RecordingCanvas(), in, t, 30000)) << "a count past the table reads the table";
}

// A waypoint already projected to map pixels. `DrawFlightPlan` works from `x` and `y`, which
// `RefreshFlightPlan` fills in, so the latitude and longitude can stay zero. The copy stops one
// character short of the field, and the zeroed record supplies the terminator.
FlightPlanEntry Entry(const char* ident, int x, int y) {
  FlightPlanEntry e{};
  std::strncpy(e.identifier, ident, sizeof e.identifier - 1);
  e.x = x;
  e.y = y;
  return e;
}

TEST(NdMapFlightPlan, LegsMarksAndTheActiveWaypoint) {
  const FlightPlanEntry plan[] = {Entry("LFMN", 100, 109), Entry("NIZ", 120, 80), Entry("LFML", 40, 60)};
  MapInputs in = Inputs(NdMode::Nav);
  // The active waypoint is picked out by its identifier, here the middle one.
  in.active_waypoint = "NIZ";
  Take();
  DrawFlightPlan(RecordingCanvas(), in, plan, 3);
  const Calls calls = Take();
  // The legs come before the marks, so the first two lines join the three waypoints in order.
  EXPECT_EQ(Only(calls, "line").front(), "line 100,109 -> 120,80");
  EXPECT_EQ(Only(calls, "line")[1], "line 120,80 -> 40,60");
  // The first waypoint gets a rectangle and the last an ellipse, each reaching 6 px either side:
  // 100 - 6 = 94 to 106, and 40 - 6 = 34 to 46.
  EXPECT_EQ(Only(calls, "rectangle"), (Calls{"rectangle 94,103,106,115"}));
  EXPECT_EQ(Only(calls, "ellipse"), (Calls{"ellipse 34,54,46,66"}));
  // One pen for the legs, then magenta and green for the first waypoint, white for the active one,
  // and magenta and green again for the last. The label colours below follow the same three
  // waypoints.
  EXPECT_EQ(Only(calls, "pen"), (Calls{"pen yellow", "pen magenta", "pen green", "pen white", "pen magenta",
                                       "pen green"}));
  EXPECT_EQ(Only(calls, "colour"), (Calls{"colour 40FF40", "colour FFFFFF", "colour 40FF40"}));
  EXPECT_EQ(Only(calls, "text"), (Calls{"text 'LFMN' 105,103,133,117", "text 'NIZ' 125,74,146,88",
                                        "text 'LFML' 45,54,73,68"}));
  EXPECT_EQ(Only(calls, "font"), (Calls{"font label"}));
  // Each waypoint's diamond.
  EXPECT_EQ(Only(calls, "line").size(), 2u + 3u * 4u);

  in.gps_guides = true;
  Take();
  DrawFlightPlan(RecordingCanvas(), in, plan, 3);
  EXPECT_EQ(Only(Take(), "pen").front(), "pen green") << "the legs turn green when the GPS guides";
}

TEST(NdMapFlightPlan, ShownInPlanAndInNavOrArcWithConstraints) {
  const FlightPlanEntry plan[] = {Entry("A", 100, 109), Entry("B", 120, 80)};
  struct Case {
    NdMode mode;
    bool constraints;
    bool drawn;
  };
  // The plan layout shows the flight plan without `show_plan`; Nav and Arc need it; Ls and Vor do
  // not show it even when it is set. The style stays Rose in each row, so the mode alone makes the
  // difference.
  for (const Case& k : {Case{NdMode::Plan, false, true}, Case{NdMode::Nav, true, true}, Case{NdMode::Arc, true, true},
                        Case{NdMode::Nav, false, false}, Case{NdMode::Ls, true, false}, Case{NdMode::Vor, true, false}}) {
    MapInputs in = Inputs(k.mode);
    in.show_plan = k.constraints;
    Take();
    DrawFlightPlan(RecordingCanvas(), in, plan, 2);
    // A single recorded call counts as drawn, so the hidden cases may not even select a pen.
    EXPECT_EQ(!Take().empty(), k.drawn) << static_cast<int>(k.mode) << " " << k.constraints;
  }
  // A lone waypoint is both the first and the last.
  Take();
  DrawFlightPlan(RecordingCanvas(), Inputs(NdMode::Plan), plan, 1);
  const Calls one = Take();
  EXPECT_EQ(Only(one, "rectangle").size(), 1u);
  EXPECT_EQ(Only(one, "ellipse").size(), 1u);
}

// A dense scene on a real surface, drawn with and without leaving out what lies off it, with or
// without the labels' cache, in as many passes over the same pixels as asked (the map turning a
// little between them).
struct Scene {
  bool cull = true;
  LabelCache* labels = nullptr;
  DirectLines* lines = nullptr;
  int passes = 1;
};
std::vector<uint32_t> Pixels(Scene scene) {
  simhost::render::InstallTextRasteriser();
  platform::HDC dc = platform::CreateSurfaceDC(200, 209);
  DrawingObjects objects = CreateDrawingObjects();
  const Canvas canvas{.calls = &kPlatformCalls,
                      .dc = dc,
                      .objects = &objects,
                      .cull = scene.cull,
                      .labels = scene.labels,
                      .lines = scene.lines};
  platform::SelectObject(dc, platform::GetStockObject(platform::HOLLOW_BRUSH));
  platform::SetBkMode(dc, platform::TRANSPARENT);
  MapInputs in = Inputs(NdMode::Nav);
  in.nav1_frequency_bcd = 0x0995;
  // A grid of every kind across and well beyond the surface, names and frequencies on; items just
  // off every edge whose labels reach in.
  std::vector<NavDataRecord> navaids;
  int n = 0;
  for (double lat = -0.6; lat <= 0.6; lat += 0.037) {
    for (double lon = -0.6; lon <= 0.6; lon += 0.041, ++n) {
      const auto kind = static_cast<NavDataKind>(n % 5);
      static const char* const kNames[] = {"ABCDE", "NIZ", "WW", "MJ", "AB1C2", "RIVRA", "KLOWW", "X"};
      static const char* const kFrequencies[] = {"112.40", "386", "1017.5", "117.15", "113.80"};
      navaids.push_back(
          Navaid(kind, kNames[n % 8], kind == NavDataKind::Ils ? "109.95" : kFrequencies[n % 5], lat, lon, 45));
    }
  }
  std::vector<TrafficRecord> traffic;
  for (int i = 0; i < 96; ++i) {
    traffic.push_back(Traffic(i + 1, static_cast<float>(-0.5 + i * 0.011), static_cast<float>(0.5 - i * 0.01),
                              static_cast<float>(9000 + i * 37)));
  }
  std::vector<FlightPlanEntry> plan;
  for (int i = 0; i < 100; ++i) plan.push_back(Entry("WPT", -150 + i * 5, 300 - i * 7 + (i % 2) * 40));
  in.altitude_ft = 10000.0;
  for (int pass = 0; pass < scene.passes; ++pass) {
    in.frame = MakeMapFrame(200, 209, NdMapStyle::Rose, 20, 30.0 + 7.0 * pass);
    if (scene.labels != nullptr) LabelTarget(*scene.labels, dc);
    platform::SelectObject(dc, objects.label_font);
    if (scene.labels != nullptr) NoteLabelFont(*scene.labels, objects.label_font);
    StartDirectLines(canvas);
    DrawTraffic(canvas, in, traffic, 96);
    DrawNavaids(canvas, in, navaids, static_cast<int32_t>(navaids.size()));
    DrawFlightPlan(canvas, in, plan, 100);
    EndDirectLines(canvas);
  }
  if (scene.labels != nullptr) LabelTarget(*scene.labels, nullptr);

  int32_t w = 0, h = 0, stride = 0;
  const uint32_t* p = platform::SurfacePixels(dc, &w, &h, &stride);
  std::vector<uint32_t> out;
  for (int y = 0; y < h; ++y) out.insert(out.end(), p + y * stride, p + y * stride + w);
  platform::DeleteDC(dc);
  DeleteDrawingObjects(objects);
  return out;
}

TEST(NdMapCulling, LeavingOutWhatLiesOffTheSurfaceChangesNoPixel) {
  const std::vector<uint32_t> all = Pixels({.cull = false}), culled = Pixels({.cull = true});
  ASSERT_EQ(all.size(), culled.size());
  int lit = 0, differ = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    lit += all[i] != 0;
    differ += all[i] != culled[i];
  }
  EXPECT_GT(lit, 2000) << "the scene draws plenty on the surface";
  EXPECT_EQ(differ, 0);
}

// Every label put on the map from the cache, over black and over what earlier passes drew, in
// every map colour and both fonts, next to and across the surface's edges, has the pixels the
// host's own text drawing gives it (the colours; the byte above them the host leaves as it likes).
TEST(NdMapLabels, FromTheCacheArePixelForPixelTheHostsText) {
  LabelCache& cache = MapLabels();
  ForgetLabels(cache);
  const std::vector<uint32_t> drawn = Pixels({.passes = 3}), cached = Pixels({.labels = &cache, .passes = 3});
  const LabelStats stats = Stats(cache);
  ForgetLabels(cache);
  ASSERT_EQ(drawn.size(), cached.size());
  int differ = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) differ += ((drawn[i] ^ cached[i]) & 0xFFFFFFu) != 0;
  EXPECT_EQ(differ, 0);
  EXPECT_GT(stats.kept, 20) << "names, frequencies, traffic and waypoint labels";
  EXPECT_EQ(stats.refused, 0);
  EXPECT_EQ(stats.made, stats.kept) << "each label made once, whatever its place and pass";
}

// Solid lines put straight into the pixels, and those reaching off the surface or dotted still
// drawn by LineTo from the position handed over, give the picture LineTo gives for all of them.
TEST(NdMapDirectLines, GiveThePicturesOfLineTo) {
  DirectLines lines;
  const std::vector<uint32_t> drawn = Pixels({.passes = 2}), direct = Pixels({.lines = &lines, .passes = 2});
  ASSERT_EQ(drawn.size(), direct.size());
  int differ = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) differ += drawn[i] != direct[i];
  EXPECT_EQ(differ, 0);
  EXPECT_GT(lines.drawn, 500) << "most lines went into the pixels";
  EXPECT_FALSE(lines.on);
  EXPECT_FALSE(lines.position_owed) << "the device context was given the last position";
}

} // namespace

namespace {

// The stations' frequency text, written without printf, is what printf writes: every four nibbles
// (those above 9 as well, which no BCD holds), bits above them ignored, and any buffer size.
TEST(NdFrequencyText, IsWhatPrintfWritesForEveryNibbleAndBufferSize) {
  for (int32_t bcd = 0; bcd <= 0xFFFF; ++bcd) {
    // The plain value, the same digits under a filled upper half, and the complement, which is
    // negative. For 0x0995 the complement ends in F66A and is written "1156.610".
    for (const int32_t value : {bcd, bcd | static_cast<int32_t>(0x7FFF0000), -1 - bcd}) {
      // The shift is made on an unsigned value, so a negative one brings in no sign bits.
      const auto nibble = [value](int n) { return static_cast<int>((static_cast<uint32_t>(value) >> (4 * n)) & 0xFu); };
      // 12 bytes hold the longest text, ten characters when the four nibbles are above 9. 7 just
      // fits "112.40" with its terminator, 4 cuts it to "112", and 1 leaves room for the
      // terminator alone.
      for (const std::size_t size : {std::size_t{12}, std::size_t{7}, std::size_t{4}, std::size_t{1}}) {
        char expected[12], got[12];
        // Filled with something other than zero, so that leftover zeros cannot stand in for a
        // terminator the function did not write.
        std::memset(got, 'x', sizeof got);
        std::snprintf(expected, size, "1%d%d.%d%d", nibble(3), nibble(2), nibble(1), nibble(0));
        mirl::displays::nd::FormatNavFrequency(got, size, value);
        ASSERT_STREQ(got, expected) << std::hex << value << " in " << size << " bytes";
      }
    }
  }
}

} // namespace
