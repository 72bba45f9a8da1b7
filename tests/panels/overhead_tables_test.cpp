// Where every switch, pushbutton and readout of the seven overhead gauges sits, which picture it shows,
// and which clicks its area takes: the places the panel art is drawn around.
#include <string>
#include <vector>

#include "module/bitmaps.h"
#include "tests/panels/overhead_fixture.h"

namespace {

using namespace overhead_test;

// The cursor of all areas but the two mode selector halves, which show down on the left and up on
// the right.
constexpr int32_t kHand = host::CursorHand;

// One row for each clickable area: gauge, name, x, y, width, height, cursor. The rows are used
// twice, to count a gauge's areas and to check each one's place, so a new control needs a row here
// or the count fails. The selector halves meet without overlapping, the left ending at 54 + 25 =
// 79 where the right begins. LAND spans x 44 to 112 and so takes in both landing light pictures,
// at 44 and 90.
const AreaPlace kAreas[] = {
    {"Lights", "STROBE", 15, 10, 30, 40, kHand},
    {"Lights", "BEACON", 48, 10, 30, 40, kHand},
    {"Lights", "WING", 83, 10, 30, 40, kHand},
    {"Lights", "NAV-LOGO", 117, 10, 30, 40, kHand},
    {"Lights", "RWY TURN", 15, 48, 30, 40, kHand},
    {"Lights", "LAND", 44, 58, 68, 20, kHand},
    {"Lights", "NOSE", 117, 48, 30, 40, kHand},
    {"Lights", "PANEL", 205, 10, 30, 40, kHand},
    {"Lights", "SEAT BELTS", 205, 48, 30, 40, kHand},
    {"Lights", "NO SMOKING", 271, 48, 30, 40, kHand},
    {"Engine Starters", "ENG 1 master lever", 10, 0, 32, 46, kHand},
    {"Engine Starters", "ENG 2 master lever", 116, 0, 32, 46, kHand},
    {"Engine Starters", "mode selector left", 54, 15, 25, 31, host::CursorDown},
    {"Engine Starters", "mode selector right", 79, 15, 25, 31, host::CursorUp},
    {"Heat", "WING anti-ice", 11, 24, 16, 16, kHand},
    {"Heat", "ENG 1 anti-ice", 69, 24, 16, 16, kHand},
    {"Heat", "ENG 2 anti-ice", 98, 24, 16, 16, kHand},
    {"Heat", "PROBE heat", 134, 24, 16, 16, kHand},
    {"AC Elec", "BAT 1", 203, 25, 16, 16, kHand},
    {"AC Elec", "BAT 2", 250, 25, 16, 16, kHand},
    {"AC Elec", "GEN 1", 110, 93, 16, 16, kHand},
    {"AC Elec", "GEN 2", 352, 93, 16, 16, kHand},
    {"Fuel Hyd", "L TK PUMP 1", 74, 158, 16, 16, kHand},
    {"Fuel Hyd", "L TK PUMP 2", 104, 158, 16, 16, kHand},
    {"Fuel Hyd", "CTR TK PUMP 1", 215, 158, 16, 16, kHand},
    {"Fuel Hyd", "CTR TK PUMP 2", 285, 158, 16, 16, kHand},
    {"Fuel Hyd", "R TK PUMP 1", 369, 158, 16, 16, kHand},
    {"Fuel Hyd", "R TK PUMP 2", 399, 158, 16, 16, kHand},
    {"Fuel Hyd", "X FEED", 250, 123, 16, 16, kHand},
    {"ADIRS", "ELAC1", 133, 281, 16, 16, kHand},
};

// Backgrounds are listed too, because the count is compared with the gauge's whole element count.
// Text readouts carry bitmap::None. Some pictures have no row in kAreas and take no click: DOME,
// MAN V/S, MODE SEL and DITCHING. A picture's place may differ from its area's: ELAC1 is drawn at
// 134, 282 inside an area that starts at 133, 281.
const ElementPlace kElements[] = {
    {"Lights", "background", 0, 0, bitmap::LightsBackground},
    {"Lights", "STROBE switch", 19, 23, bitmap::ToggleSwitch},
    {"Lights", "BEACON switch", 52, 23, bitmap::ToggleSwitch},
    {"Lights", "WING switch", 87, 23, bitmap::ToggleSwitch},
    {"Lights", "NAV-LOGO switch", 121, 23, bitmap::ToggleSwitch},
    {"Lights", "RWY TURN switch", 19, 62, bitmap::ToggleSwitch},
    {"Lights", "LAND L switch", 44, 58, bitmap::LandingLightSwitch},
    {"Lights", "LAND R switch", 90, 58, bitmap::LandingLightSwitch},
    {"Lights", "NOSE switch", 121, 62, bitmap::ToggleSwitch},
    {"Lights", "PANEL switch", 212, 23, bitmap::ToggleSwitch},
    {"Lights", "DOME switch", 278, 23, bitmap::ToggleSwitch},
    {"Lights", "SEAT BELTS switch", 212, 61, bitmap::ToggleSwitch},
    {"Lights", "NO SMOKING switch", 278, 61, bitmap::ToggleSwitch},
    {"Engine Starters", "background", 0, 0, bitmap::EngineStartersBackground},
    {"Engine Starters", "ENG 1 master lever", 10, 0, bitmap::Eng1MasterLever},
    {"Engine Starters", "ENG 2 master lever", 116, 0, bitmap::Eng2MasterLever},
    {"Engine Starters", "mode selector", 67, 18, bitmap::SelectorKnob},
    {"Heat", "background", 0, 0, bitmap::HeatBackground},
    {"Heat", "WING anti-ice pushbutton", 11, 24, bitmap::OnPushbutton},
    {"Heat", "ENG 1 anti-ice pushbutton", 69, 24, bitmap::OnPushbutton},
    {"Heat", "ENG 2 anti-ice pushbutton", 98, 24, bitmap::OnPushbutton},
    {"Heat", "PROBE heat pushbutton", 134, 24, bitmap::OnPushbutton},
    {"Heat", "MAN V/S pushbutton", 184, 24, bitmap::OnPushbutton},
    {"Heat", "MODE SEL pushbutton", 235, 24, bitmap::OnPushbutton},
    {"Heat", "DITCHING pushbutton", 332, 24, bitmap::OnPushbutton},
    {"AC Elec", "background", 0, 0, bitmap::AcElecBackground},
    {"AC Elec", "BAT 1 pushbutton", 203, 25, bitmap::OnPushbutton},
    {"AC Elec", "BAT 2 pushbutton", 250, 25, bitmap::OnPushbutton},
    {"AC Elec", "GEN 1 pushbutton", 110, 93, bitmap::OnPushbutton},
    {"AC Elec", "GEN 2 pushbutton", 352, 93, bitmap::OnPushbutton},
    {"AC Elec", "BAT 1 voltmeter", 161, 26, bitmap::None},
    {"AC Elec", "BAT 2 voltmeter", 280, 26, bitmap::None},
    {"Fuel Hyd", "background", 0, 0, bitmap::FuelHydBackground},
    {"Fuel Hyd", "L TK PUMP 1 pushbutton", 74, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "L TK PUMP 2 pushbutton", 104, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "CTR TK PUMP 1 pushbutton", 215, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "CTR TK PUMP 2 pushbutton", 285, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "R TK PUMP 1 pushbutton", 369, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "R TK PUMP 2 pushbutton", 399, 158, bitmap::OffFaultPushbutton},
    {"Fuel Hyd", "X FEED pushbutton", 250, 123, bitmap::XfeedPushbutton},
    {"Fire", "background", 0, 0, bitmap::FireBackground},
    {"ADIRS", "background", 0, 0, bitmap::AdirsBackground},
    {"ADIRS", "latitude readout", 31, 14, bitmap::None},
    {"ADIRS", "longitude readout", 129, 14, bitmap::None},
    {"ADIRS", "ELAC1 pushbutton", 134, 282, bitmap::OffFaultPushbutton},
};

struct Face {
  const char* gauge;
  // Compared with the gauge's width_mm. Where there is a parent area, its width is the same
  // number.
  int32_t mm;
  int32_t w, h; // the parent area over the whole background
  // Expected on the parent area; the child areas' help ids are not compared.
  int32_t help_id;
};
// Fire has width and height 0, which marks a gauge without mouse areas. Its 516 is still checked
// as the gauge width.
const Face kFaces[] = {
    {"Lights", 356, 356, 78, 0},        {"Engine Starters", 158, 158, 46, 43877},
    {"Heat", 365, 365, 45, 0},          {"AC Elec", 409, 409, 234, 0},
    {"Fuel Hyd", 443, 443, 175, 0},     {"Fire", 516, 0, 0, 0},
    {"ADIRS", 264, 264, 299, 0},
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class OverheadTables : public Overhead {};

// Goes over the tables twice. By gauge, it checks the number of children and the frame around
// them: the parent first, then at the end EndParent and EndList. By area, it looks each row up by
// name, so the order of the children is left open.
TEST_F(OverheadTables, EveryControlSitsOnItsArtAndTakesTheLeftClick) {
  for (const Face& f : kFaces) {
    SCOPED_TRACE(f.gauge);
    const mirl::GaugeRow& g = *c.Host().FindGauge(f.gauge);
    EXPECT_EQ(g.width_mm, f.mm);
    std::size_t children = 0, listed = 0;
    for (int32_t i = 0; i < g.mouse_area_count; ++i) {
      if (g.mouse_areas[i].kind == mirl::MouseAreaKind::Child) ++children;
    }
    // The std::string on the right makes this compare the text; two bare char pointers would
    // compare addresses.
    for (const AreaPlace& a : kAreas) listed += a.gauge == std::string(f.gauge);
    EXPECT_EQ(children, listed) << "no control more or less";
    // A gauge without areas has no parent row to look at, so the checks below must be skipped for
    // it.
    if (f.w == 0) {
      EXPECT_EQ(g.mouse_area_count, 0) << "a picture only";
      continue;
    }
    // Keeps the indexes below inside the table and apart: 0 for the parent, count - 2 and count -
    // 1 for the two end rows. A gauge with a single child has at least four rows.
    ASSERT_GT(g.mouse_area_count, 2);
    const mirl::MouseAreaRow& parent = g.mouse_areas[0];
    EXPECT_EQ(parent.kind, mirl::MouseAreaKind::Parent);
    // Compared as one vector, so a failure prints all four numbers side by side.
    EXPECT_EQ((std::vector<int32_t>{parent.x, parent.y, parent.w, parent.h}), (std::vector<int32_t>{0, 0, f.w, f.h}));
    EXPECT_EQ(parent.help_id, f.help_id);
    EXPECT_EQ(g.mouse_areas[g.mouse_area_count - 2].kind, mirl::MouseAreaKind::EndParent);
    EXPECT_EQ(g.mouse_areas[g.mouse_area_count - 1].kind, mirl::MouseAreaKind::EndList);
  }
  for (const AreaPlace& a : kAreas) {
    SCOPED_TRACE(std::string(a.gauge) + " " + a.name);
    const mirl::MouseAreaRow& found = c.Host().Area(a.gauge, a.name);
    EXPECT_EQ((std::vector<int32_t>{found.x, found.y, found.w, found.h}), (std::vector<int32_t>{a.x, a.y, a.w, a.h}));
    EXPECT_EQ(found.cursor, a.cursor);
    // An exact match, not a bit test: an area that also took another button or the wheel would
    // fail.
    EXPECT_EQ(found.mouse_flags, host::MouseLeftClick);
    EXPECT_NE(found.handler, nullptr);
  }
}

// The count finds an element that is on the gauge but not in the table; the lookup by name finds
// one that is missing, moved or given another picture.
TEST_F(OverheadTables, EveryPictureAndReadoutSitsWhereTheArtLeavesRoomForIt) {
  for (const Face& f : kFaces) {
    const mirl::GaugeRow& g = *c.Host().FindGauge(f.gauge);
    std::size_t listed = 0;
    for (const ElementPlace& e : kElements) listed += e.gauge == std::string(f.gauge);
    // The gauge's count is a signed 32-bit number, so it is cast to compare like with like.
    EXPECT_EQ(static_cast<std::size_t>(g.element_count), listed) << f.gauge << ": no element more or less";
  }
  for (const ElementPlace& k : kElements) {
    SCOPED_TRACE(std::string(k.gauge) + " " + k.name);
    const mirl::ElementRow& e = c.Host().Element(k.gauge, k.name);
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.y);
    EXPECT_EQ(e.bitmap, k.bitmap);
  }
}

// The four readouts share font, weight, height and colours and differ in width and length. Both
// sizes come to 7 units a character: 28 / 4 and 70 / 10.
TEST_F(OverheadTables, ReadoutsAreAmberSevenSegmentDigits) {
  struct Readout {
    const char* gauge;
    const char* name;
    // The length limits what fits: four characters hold "25.6", while ten leave no room for the
    // hemisphere letter after "151.17700 ".
    int32_t w, characters;
  };
  for (const Readout& r : {Readout{"AC Elec", "BAT 1 voltmeter", 28, 4}, Readout{"AC Elec", "BAT 2 voltmeter", 28, 4},
                           Readout{"ADIRS", "latitude readout", 70, 10}, Readout{"ADIRS", "longitude readout", 70, 10}}) {
    SCOPED_TRACE(r.name);
    const mirl::ElementRow& e = c.Host().Element(r.gauge, r.name);
    // Asserted before detail.string is read, since those fields mean something for a String
    // element alone.
    ASSERT_EQ(e.kind, mirl::ElementKind::String);
    const mirl::StringGeometry& s = e.detail.string;
    EXPECT_EQ(s.width, r.w);
    EXPECT_EQ(s.height, 13);
    EXPECT_EQ(s.char_count, r.characters);
    EXPECT_STREQ(s.font, "Quartz");
    EXPECT_EQ(s.weight, 400);
    // Amber with the low byte as red, the order of a Windows COLORREF: red 0xFF, green 0x87, blue
    // 0x32.
    EXPECT_EQ(s.text_colour, 0x3287FFu);
    EXPECT_EQ(s.highlight_colour, 0x5A5A5Au);
  }
}

} // namespace
