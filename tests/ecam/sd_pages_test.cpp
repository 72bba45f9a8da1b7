// What each system page shows: every element on its page only, where it sits, and the texts, colours,
// pictures and needle directions each page reads from the aircraft; and the strip below the display.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "host/units.h"
#include "module/bitmaps.h"
#include "simhost/render/renderer.h"
#include "tests/ecam/ecam_fixture.h"

namespace {

using namespace ecam_test;

// The tests set aircraft variables or states, run a frame, and read what the display's elements
// then hold. One table gives the page, place and bitmap of the elements and is checked against the
// gauge in both directions, by lookup and by count. Needles are compared by angle with a mark on
// the page's artwork, texts by exact string and colour, and pictures by index. The fuel page test
// also follows calls that bring the page up by themselves, where the number of frames between the
// steps matters. The strip below the display is tested alone, with its weight states put in by
// hand.
constexpr int kBothPages = -1; // the vibration readouts: engine and cruise pages

struct Placement {
  // A page number from 1 to 9, or the value for both pages, which equals no real page and so needs
  // its own branch in the visibility check.
  int page;
  const char* element;
  // Position on the page in its own pixels. Text readouts have no bitmap and carry None.
  int32_t x, y, bitmap;
};

// This has to list every element of the gauge except the background, each once, because the test
// compares the gauge's element count with the size of this table plus one. A new element needs a
// new row.
const Placement kPlacements[] = {
    {1, "engine page", 0, 0, bitmap::SdEnginePage},
    {1, "oil quantity needle 1", 38, 22, bitmap::EcamNeedle},
    {1, "oil quantity 1", 38, 28, bitmap::None},
    {1, "oil quantity needle 2", 99, 22, bitmap::EcamNeedle},
    {1, "oil quantity 2", 99, 28, bitmap::None},
    {1, "oil pressure needle 1", 38, 60, bitmap::EcamNeedle},
    {1, "oil pressure 1", 37, 67, bitmap::None},
    {1, "oil pressure needle 2", 99, 60, bitmap::EcamNeedle},
    {1, "oil pressure 2", 98, 67, bitmap::None},
    {1, "N2 needle 1", 38, 115, bitmap::EcamNeedle},
    {1, "N2 needle 2", 99, 115, bitmap::EcamNeedle},
    {2, "cabin pressure page", 0, 0, bitmap::SdCabinPressurePage},
    {2, "differential pressure needle", 28, 50, bitmap::EcamNeedle},
    {2, "cabin vertical speed needle", 102, 47, bitmap::EcamNeedle},
    {2, "cabin altitude needle", 169, 50, bitmap::EcamNeedle},
    {3, "electrical page", 0, 0, bitmap::SdElecPage},
    {3, "battery load", 88, 15, bitmap::SdBatteryLoad},
    {3, "battery 1", 45, 17, bitmap::None},
    {3, "battery 2", 118, 17, bitmap::None},
    {3, "main bus volts", 19, 53, bitmap::None},
    {3, "main bus amps", 19, 61, bitmap::None},
    {3, "avionics bus", 82, 56, bitmap::None},
    {3, "battery bus", 147, 56, bitmap::None},
    {3, "generator 1", 45, 94, bitmap::None},
    {3, "generator 2", 118, 94, bitmap::None},
    {4, "hydraulics page", 0, 0, bitmap::SdHydraulicsPage},
    {4, "hydraulic pressure 1", 8, 47, bitmap::None},
    {4, "hydraulic pressure 2", 87, 47, bitmap::None},
    {4, "reservoir 1", 8, 90, bitmap::SdReservoirMarker},
    {4, "reservoir 2", 90, 90, bitmap::SdReservoirMarker},
    {5, "fuel page", 0, 0, bitmap::SdFuelPage},
    {5, "fuel on board", 77, 17, bitmap::None},
    {5, "centre tank", 81, 62, bitmap::None},
    {5, "left main tank", 44, 62, bitmap::None},
    {5, "right main tank", 118, 62, bitmap::None},
    {5, "left outer tank", 6, 61, bitmap::None},
    {5, "right outer tank", 156, 61, bitmap::None},
    {5, "left feed valve", 37, 11, bitmap::SdFeedValve},
    {5, "right feed valve", 152, 11, bitmap::SdFeedValve},
    {5, "centre left feed valve", 83, 43, bitmap::SdFeedValve},
    {5, "centre right feed valve", 106, 43, bitmap::SdFeedValve},
    {5, "crossfeed valve", 94, 32, bitmap::SdCrossfeedValve},
    {6, "doors page", 0, 0, bitmap::SdDoorsPage},
    {6, "left door", 43, 24, bitmap::SdLeftDoor},
    {6, "right door", 116, 24, bitmap::SdRightDoor},
    {6, "rear door", 94, 117, bitmap::SdRearDoor},
    {7, "wheels page", 0, 0, bitmap::SdWheelsPage},
    {7, "ground speed", 161, 3, bitmap::None},
    {7, "nose gear", 80, 11, bitmap::SdNoseGear},
    {7, "left gear", 24, 39, bitmap::SdLeftGear},
    {7, "right gear", 133, 39, bitmap::SdRightGear},
    {7, "nose gear doors", 83, 21, 8960},
    {7, "left gear doors", 30, 49, 8960},
    {7, "right gear doors", 136, 49, 8960},
    {7, "left brake", 40, 100, bitmap::SdBrake},
    {7, "right brake", 149, 100, bitmap::SdBrake},
    {7, "left brake temperature outer", 19, 88, bitmap::None},
    {7, "left brake temperature inner", 50, 88, bitmap::None},
    {7, "right brake temperature inner", 130, 88, bitmap::None},
    {7, "right brake temperature outer", 159, 88, bitmap::None},
    {8, "flight controls page", 0, 0, bitmap::SdFlightControlsPage},
    {8, "left spoiler", 33, 7, bitmap::SdLeftSpoiler},
    {8, "right spoiler", 66, 7, bitmap::SdRightSpoiler},
    {8, "pitch trim", 81, 41, bitmap::None},
    {8, "rudder needle", 99, 56, bitmap::SdRudderNeedle},
    {8, "left aileron", 37, 52, bitmap::SdSurfaceMarker},
    {8, "right aileron", 152, 52, bitmap::SdSurfaceMarker},
    {8, "left elevator", 47, 102, bitmap::SdSurfaceMarker},
    {8, "right elevator", 142, 102, bitmap::SdSurfaceMarker},
    {9, "cruise page", 0, 0, bitmap::SdCruisePage},
    {9, "fuel used 1", 6, 20, bitmap::None},
    {9, "fuel used 2", 87, 20, bitmap::None},
    {9, "cruise oil quantity 1", 27, 51, bitmap::None},
    {9, "cruise oil quantity 2", 87, 51, bitmap::None},
    {9, "cruise cabin vertical speed", 143, 101, bitmap::None},
    {9, "cruise cabin altitude", 150, 123, bitmap::None},
    {kBothPages, "vibration 1", 140, 21, bitmap::None},
    {kBothPages, "vibration 2", 171, 21, bitmap::None},
};

// An element's place in the drawing order.
int IndexOf(const mirl::GaugeRow& g, const char* name) {
  for (int32_t i = 0; i < g.element_count; ++i) {
    // The null check comes first because a std::string cannot be built from a null pointer, and an
    // element may have no name.
    if (g.elements[i].name != nullptr && std::string(g.elements[i].name) == name) return i;
  }
  // -1 lies below every real index, so an element that is not found cannot pass the check that it
  // is drawn over its page.
  return -1;
}

class SdContent : public Ecam {
 public:
  void ShowPage(int page) {
    SetState("SdPage", page);
    c.Frame();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's checks
    // still run and may fail as well.
    ASSERT_EQ(c.StateNumber("SdPage"), page);
  }
};

TEST_F(SdContent, EveryElementSitsOnItsPageAndIsDrawnOnlyThere) {
  const mirl::GaugeRow& g = *c.Host().FindGauge("SD");
  EXPECT_EQ(g.width_mm, 198);
  EXPECT_EQ(g.mouse_area_count, 0);
  // The first element is the display's own background, the one that has no row in the table and
  // accounts for the + 1 below.
  EXPECT_EQ(g.elements[0].bitmap, bitmap::SdBackground);
  EXPECT_EQ(static_cast<std::size_t>(g.element_count), std::size(kPlacements) + 1) << "no element more or less";
  for (const Placement& p : kPlacements) {
    const mirl::ElementRow& e = c.Host().Element("SD", p.element);
    EXPECT_EQ((std::vector<int32_t>{e.x, e.y, e.bitmap}), (std::vector<int32_t>{p.x, p.y, p.bitmap})) << p.element;
    EXPECT_TRUE(e.flags & host::ImageUseBright) << p.element << ": the display lights its own symbols";
  }
  // Page 0 has no rows, so everything in the table has to be hidden there.
  for (int page = 0; page <= 9; ++page) {
    ShowPage(page);
    for (const Placement& p : kPlacements) {
      // The vibration readouts are wanted on pages 1 and 9; every other element only on the page
      // in its row.
      const bool on = p.page == kBothPages ? page == 1 || page == 9 : p.page == page;
      EXPECT_EQ(c.Visible("SD", p.element), on) << p.element << " on page " << page;
      // Drawn over the page's background, not under it.
      if (on && page > 0 && p.element != std::string(kPageNames[page])) {
        EXPECT_GT(IndexOf(g, p.element), IndexOf(g, kPageNames[page])) << p.element;
      }
    }
  }
}

// The direction the needle's tip points from its pivot, as the host turns it, in degrees clockwise
// from the right; and the direction of a point of the page from that pivot.
double Pointing(Cockpit& c, const char* element) {
  const mirl::ElementRow& e = c.Host().Element("SD", element);
  // fmod keeps the sign of its first argument, so 720 is added to bring negative angles into the
  // range from 0 to 360: -45 becomes 675 and then 315.
  return std::fmod(simhost::render::NeedleAngle(e.detail.needle, c.ValueOf("SD", element)) + 720.0, 360.0);
}
double Towards(Cockpit& c, const char* element, double x, double y) {
  const mirl::ElementRow& e = c.Host().Element("SD", element);
  // Page y grows downwards, so atan2 already gives clockwise angles. From the pivot (38,22) to the
  // mark (23,8) the offsets are -15 and -14, which gives about -137 degrees and, after the wrap,
  // 223.
  return std::fmod(std::atan2(y - e.y, x - e.x) * 180.0 / std::numbers::pi + 720.0, 360.0);
}

TEST_F(SdContent, EachNeedlePointsAtItsScaleMarks) {
  struct Case {
    const char* needle;
    Var var;
    double value;
    double x, y; // where the needle then points
  };
  // 33000 / 8000 undoes the cabin's share of the aircraft's vertical speed: a raw 8250 makes the
  // cabin climb at 2000, and the needle with its pivot at (102,47) then points straight up at
  // (102,28).
  const Case cases[] = {
      {"oil quantity needle 1", Var::Engine1OilQuantity_raw, 0, 23, 36},
      {"oil quantity needle 1", Var::Engine1OilQuantity_raw, 8192, 23, 8},
      {"oil quantity needle 2", Var::Engine2OilQuantity_raw, host::units::kFullOilQuantity, 113, 8},
      {"oil pressure needle 1", Var::Engine1OilPressure_raw, 20000, 23, 46},
      {"oil pressure needle 2", Var::Engine2OilPressure_raw, 0, 85, 75},
      {"oil pressure needle 2", Var::Engine2OilPressure_raw, 40000, 113, 46},
      {"N2 needle 1", Var::Engine1N2_pct, 100, 51, 101},
      {"N2 needle 2", Var::Engine2N2_pct, 50, 85, 101},
      {"N2 needle 2", Var::Engine2N2_pct, 0, 85, 130},
      {"cabin vertical speed needle", Var::VerticalSpeed_raw, 0, 82, 47},
      {"cabin vertical speed needle", Var::VerticalSpeed_raw, 2000 * 33000.0 / 8000.0, 102, 28},
      {"cabin vertical speed needle", Var::VerticalSpeed_raw, -2000 * 33000.0 / 8000.0, 102, 66},
      {"rudder needle", Var::RudderDeflection_raw, 0.52, 110, 68},
      {"rudder needle", Var::RudderDeflection_raw, 0, 98, 72},
      {"rudder needle", Var::RudderDeflection_raw, -0.52, 86, 68},
  };
  for (const Case& k : cases) {
    // The values pile up in one cockpit from case to case, which does no harm as each check looks
    // only at the needle whose variable was just set.
    c.Set(k.var, k.value);
    c.Frame();
    // The tolerance is a millionth of a degree, so a needle's angles have to be worked out from
    // the same pivot and mark coordinates; an angle rounded to whole degrees would fail.
    EXPECT_NEAR(Pointing(c, k.needle), Towards(c, k.needle, k.x, k.y), 1e-6) << k.needle << " at " << k.value;
  }
  // The cabin: at 33000 ft with the gear up it climbs to its ceiling, 8000 ft, and the differential
  // is the rest.
  for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k})
    c.Set(g, 0);
  // By the same 8000 / 33000 share, 41250 ft would put the cabin at 10000 ft, so this goes beyond
  // the ceiling and shows that the cabin is held at 8000. The differential needle is fed in feet,
  // here 33250.
  c.Set(Var::IndicatedAltitude_ft, 41250);
  c.Frame();
  EXPECT_EQ(c.ValueOf("SD", "cabin altitude needle"), 8000);
  EXPECT_EQ(c.ValueOf("SD", "differential pressure needle"), 41250 - 8000);
  // At sea level both cabin needles have to rest on the zero marks of their scales.
  c.Set(Var::IndicatedAltitude_ft, 0);
  c.Frame();
  EXPECT_NEAR(Pointing(c, "cabin altitude needle"), Towards(c, "cabin altitude needle", 155, 63), 1e-6);
  EXPECT_NEAR(Pointing(c, "differential pressure needle"), Towards(c, "differential pressure needle", 13, 64), 1e-6);
}

// A page element's text and colour for what the aircraft says.
struct TextCase {
  const char* what;
  std::function<void(Cockpit&)> set;
  const char* element;
  // Compared exactly, so leading zeros, signs and padding blanks are part of what is expected.
  const char* text;
  // Green is the normal colour; a row names a colour only where the value calls for another.
  uint32_t colour = kGreen;
};

// 0 is up and locked. The three legs move together because the cabin model looks at the gear to
// decide whether it is pressurised.
void SetGear(Cockpit& c, double position) {
  for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k})
    c.Set(g, position);
}

// A tank level that holds `kg` and a half in a tank of `gallons`.
double LevelFor(double kg, double gallons) {
  // The extra half kilogram puts the level in the middle of a whole kilogram, so rounding to a
  // whole raw level cannot tip the readout to the next number: 500 gives 500.5, which reads 00500,
  // and 499 reads 00499.
  return std::round((kg + 0.5) / host::units::kKilogramsPerGallon / gallons * host::units::kFullTankLevel);
}

// Several rows sit just beside a limit or show that digits are cut, not rounded: 2999.9 reads
// 2999, and 29.9 knots reads 029 in green where 30.1 reads 030 in amber.
const TextCase kTexts[] = {
    {"oil quantity, three quarters", [](Cockpit& c) { c.Set(Var::Engine1OilQuantity_raw, 12288); }, "oil quantity 1",
     "15.0"},
    {"oil pressure, half scale", [](Cockpit& c) { c.Set(Var::Engine2OilPressure_raw, 20000); }, "oil pressure 2",
     "050"},
    {"vibration", [](Cockpit& c) { c.Set(Var::Engine1Vibration_raw, 0.8); }, "vibration 1", "0.80"},
    {"battery", [](Cockpit& c) { c.Set(Var::Battery1Voltage_volt, 25.5); }, "battery 1", "25.5"},
    {"failed battery", [](Cockpit& c) { c.Set(Var::Battery2Voltage_volt, 0); }, "battery 2", " XX ", kAmber},
    {"main bus current", [](Cockpit& c) { c.Set(Var::MainBusCurrent_amp, 12); }, "main bus amps", "12.0"},
    {"generator off line", [](Cockpit& c) { c.Set(Var::Generator1Voltage_volt, 0); }, "generator 1", " XX ", kAmber},
    {"generator on line", [](Cockpit& c) { c.Set(Var::Generator2Voltage_volt, 28.04); }, "generator 2", "28.0"},
    {"hydraulic pressure", [](Cockpit& c) { c.Set(Var::HydraulicPressure1_raw, 2999.9); }, "hydraulic pressure 1",
     "2999"},
    {"no hydraulic pressure", [](Cockpit& c) { c.Set(Var::HydraulicPressure2_raw, 0); }, "hydraulic pressure 2",
     "0000"},
    {"fuel on board", [](Cockpit&) {}, "fuel on board", "007600"},
    {"fuel on board, getting low",
     [](Cockpit& c) {
       // All three tanks are set, because the untouched ones would keep the total at its normal
       // level. 400 gallons come to 1216 kg, about 3.04 kg a gallon.
       c.Set(Var::LeftTankQuantity_gal, 200);
       c.Set(Var::RightTankQuantity_gal, 200);
       c.Set(Var::CentreTankQuantity_gal, 0);
     },
     "fuel on board", "001216", kAmber},
    {"fuel on board, low",
     [](Cockpit& c) {
       // 300 gallons come to 912 kg, so the change from amber to red lies somewhere between 912
       // and 1216 kg.
       c.Set(Var::LeftTankQuantity_gal, 150);
       c.Set(Var::RightTankQuantity_gal, 150);
       c.Set(Var::CentreTankQuantity_gal, 0);
     },
     "fuel on board", "000912", kRed},
    {"tank at 500 kg", [](Cockpit& c) { c.Set(Var::LeftOuterTankLevel_raw, LevelFor(500, 230)); }, "left outer tank",
     "00500", kYellow},
    {"tank at 499 kg", [](Cockpit& c) { c.Set(Var::LeftOuterTankLevel_raw, LevelFor(499, 230)); }, "left outer tank",
     "00499", kRed},
    {"no such tank", [](Cockpit& c) { c.Set(Var::RightOuterTankCapacity_gal, 0); }, "right outer tank", "XXXXX",
     kAmber},
    {"centre tank", [](Cockpit&) {}, "centre tank", "01519", kYellow},
    {"ground speed, taxi", [](Cockpit& c) { c.Set(Var::GroundSpeed_fps, 29.9 / host::units::kKnotsPerFootPerSecond); },
     "ground speed", "029"},
    {"ground speed, fast", [](Cockpit& c) { c.Set(Var::GroundSpeed_fps, 30.1 / host::units::kKnotsPerFootPerSecond); },
     "ground speed", "030", kAmber},
    {"ground speed, airborne", [](Cockpit& c) { c.Set(Var::OnGround_bool, 0); }, "ground speed", "---", kWhite},
    {"brakes on park", [](Cockpit&) {}, "left brake temperature outer", "---"},
    {"brakes cold", [](Cockpit& c) { c.Set(Var::ParkingBrake_raw, 0); }, "right brake temperature inner", "015"},
    {"brakes on full",
     [](Cockpit& c) {
       // The parking brake has to be released first, since with it on the readout shows dashes and
       // no temperature. Full braking then reads 200 above the cold 015.
       c.Set(Var::ParkingBrake_raw, 0);
       c.Set(Var::RightBrake_raw, host::units::kFullBrake);
     },
     "right brake temperature outer", "215"},
    {"pitch trim up", [](Cockpit& c) { c.Set(Var::ElevatorTrim_rad, 0.01); }, "pitch trim", "0.5UP"},
    {"pitch trim down", [](Cockpit& c) { c.Set(Var::ElevatorTrim_rad, -0.02); }, "pitch trim", "1.0DN"},
    {"pitch trim neutral", [](Cockpit&) {}, "pitch trim", "0.0UP"},
    {"fuel used, engine 1 running",
     [](Cockpit& c) {
       // Without the running flag the readout shows XX in amber whatever the fuel used, as the row
       // for the stopped engine shows. The fraction of 1234.7 is cut off.
       c.Host().SetState("Engine1Running", 1);
       c.Host().SetState("FuelUsed1", 1234.7);
     },
     "fuel used 1", " 1234"},
    {"fuel used, engine 2 running",
     [](Cockpit& c) {
       c.Host().SetState("Engine2Running", 1);
       c.Host().SetState("FuelUsed2", 567);
     },
     "fuel used 2", "567"},
    {"fuel used, engine stopped", [](Cockpit& c) { c.Host().SetState("FuelUsed1", 10); }, "fuel used 1", " XX ",
     kAmber},
    {"cruise oil", [](Cockpit& c) { c.Set(Var::Engine2OilQuantity_raw, 12288); }, "cruise oil quantity 2", "15"},
    {"cabin climbing", [](Cockpit& c) { c.Set(Var::VerticalSpeed_raw, 2600); }, "cruise cabin vertical speed", "+0630"},
    {"cabin descending", [](Cockpit& c) { c.Set(Var::VerticalSpeed_raw, -700); }, "cruise cabin vertical speed",
     "-0169"},
    {"cabin pressurised",
     [](Cockpit& c) {
       // With the gear up the cabin is at 8000 / 33000 of the altitude: 20000 ft gives 4848.5,
       // shown as 4848.
       SetGear(c, 0);
       c.Set(Var::IndicatedAltitude_ft, 20000);
     },
     "cruise cabin altitude", "4848"},
    {"gear out: not pressurised",
     [](Cockpit& c) {
       // One unit off the up position is enough to count as out. The cabin then follows the
       // aircraft at 3000 ft, where a pressurised one would read 727.
       SetGear(c, 1);
       c.Set(Var::IndicatedAltitude_ft, 3000);
     },
     "cruise cabin altitude", "3000"},
};

TEST(SdTexts, EachReadoutShowsTheAircraftInItsFormatAndColour) {
  for (const TextCase& k : kTexts) {
    // A new cockpit for each row gives the rows that set nothing the plain starting values, and
    // keeps a failed battery or an empty tank out of the next one.
    Cockpit c{Panel{"SD"}};
    k.set(c);
    c.Frame();
    EXPECT_EQ(c.TextOf("SD", k.element), k.text) << k.what;
    EXPECT_EQ(c.Host().Element("SD", k.element).detail.string.text_colour, k.colour) << k.what;
  }
}

TEST_F(SdContent, TheFuelPageCallsItselfForALowTankOnceAndForLowFuelOnEveryUpdate) {
  // The colour table uses the same pair of levels: 500 kg is the last that is enough, 499 the
  // first that is low.
  c.Set(Var::LeftOuterTankLevel_raw, LevelFor(500, 230));
  c.Advance(0.5);
  EXPECT_EQ(c.State("FuelPageCall1"), "0") << "500 kg is enough";
  EXPECT_EQ(Page(), SystemPage::Doors);
  c.Set(Var::LeftOuterTankLevel_raw, LevelFor(499, 230));
  // The frame that finds the low tank only raises the call; the page changes in the frame after
  // it. Merging the two frames would check the page too early.
  c.Frame();
  EXPECT_EQ(c.State("FuelPageCall1"), "1");
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Fuel);
  // The key acknowledges the call, taking it from 1 to 2. The tank is still low during the
  // following half second, so this shows that the call stays at 2.
  c.Click("Page Keys", "DOOR");
  c.Advance(0.5);
  EXPECT_EQ(c.State("FuelPageCall1"), "2") << "seen, and not raised again while the tank stays low";
  EXPECT_EQ(Page(), SystemPage::Doors);

  // 300 gallons in all, the same total that turns the fuel on board red in the text table. This
  // second call is raised on the total, not on one tank.
  c.Set(Var::LeftTankQuantity_gal, 100);
  c.Set(Var::RightTankQuantity_gal, 100);
  c.Set(Var::CentreTankQuantity_gal, 100);
  c.Frame();
  EXPECT_EQ(c.State("FuelPageCall2"), "1");
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Fuel);
  c.Click("Page Keys", "DOOR");
  EXPECT_EQ(c.State("FuelPageCall2"), "2");
  // Unlike the first call, this one goes from 2 back to 1 in a single update while the fuel is
  // low, so the page chosen by hand lasts for this frame only.
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Doors) << "the hold swallows the call's end";
  EXPECT_EQ(c.State("FuelPageCall2"), "1") << "raised again on the next update";
  c.Frame();
  EXPECT_EQ(Page(), SystemPage::Fuel) << "and that brings the fuel page back";
}

TEST_F(SdContent, TheFuelPageLeavesATankTheAircraftDoesNotHaveAlone) {
  // A tank with no capacity must not be taken for an empty one, which would be under 500 kg and
  // raise the call.
  c.Set(Var::RightOuterTankCapacity_gal, 0);
  c.Advance(0.5);
  EXPECT_EQ(c.State("FuelPageCall1"), "0");
}

TEST_F(SdContent, PicturesFollowValvesDoorsGearAndBrakes) {
  struct Case {
    const char* what;
    std::function<void(Cockpit&)> set;
    // Element and expected picture index. Only the elements listed are checked, so a case can
    // leave out those it says nothing about.
    std::vector<std::pair<const char*, double>> pictures;
  };
  // The inner function captures the code by value because it is kept in the case table and runs
  // after this call has returned.
  auto selector = [](int code) { return [code](Cockpit& c) { c.Set(Var::FuelTankSelector_enum, code); }; };
  auto gear = [](double p) {
    return [p](Cockpit& c) {
      for (Var g : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k}) c.Set(g, p);
    };
  };
  const char* const kValves[] = {"left feed valve", "right feed valve", "centre left feed valve", "centre right feed valve"};
  auto valves = [&](double l, double r, double cl, double cr) {
    // The order is left, right, centre left, centre right, the same as the arguments, so (1, 0, 0,
    // 0) opens only the left valve.
    return std::vector<std::pair<const char*, double>>{{kValves[0], l}, {kValves[1], r}, {kValves[2], cl}, {kValves[3], cr}};
  };
  // The three legs share one picture index and the three sets of doors another, as the gear cases
  // move all legs to the same position.
  auto gears = [](double leg, double doors) {
    return std::vector<std::pair<const char*, double>>{{"nose gear", leg},       {"left gear", leg},
                                                       {"right gear", leg},      {"nose gear doors", doors},
                                                       {"left gear doors", doors}, {"right gear doors", doors}};
  };
  // The gear steps are multiples of 2730, a sixth of 16384 rounded down. The leg picture runs 0,
  // 1, 2, 2, 2, 1, 0, the same at both ends, while the doors go from 0 through 1 at half way to 2.
  // Positions beyond either end hold the end pictures. The brake limit falls between 327 and 328,
  // since a hundredth of 32768 is 327.68.
  const Case cases[] = {
      {"selector all", selector(1), valves(1, 1, 1, 1)},
      {"selector left", selector(2), valves(1, 0, 0, 0)},
      {"selector right", selector(3), valves(0, 1, 0, 0)},
      {"selector centre", selector(6), valves(0, 0, 1, 1)},
      {"selector left and right", selector(16), valves(1, 1, 0, 0)},
      {"selector crossfeed from the left", selector(14), valves(0, 0, 0, 0)},
      {"crossfeed", [](Cockpit& c) { c.Set(Var::CrossFeedOpen_bool, 1); }, {{"crossfeed valve", 1}}},
      {"crossfeed shut", [](Cockpit&) {}, {{"crossfeed valve", 0}}},
      {"left door",
       [](Cockpit& c) { c.Set(Var::LeftDoor_raw, 0.2); },
       {{"left door", 1}, {"right door", 0}, {"rear door", 0}}},
      {"right door", [](Cockpit& c) { c.Set(Var::RightDoor_raw, 1); }, {{"left door", 0}, {"right door", 1}}},
      {"rear door", [](Cockpit& c) { c.Set(Var::RearDoor_raw, 1); }, {{"rear door", 1}}},
      {"gear up", gear(0), gears(0, 0)},
      {"gear leaving up", gear(2730), gears(1, 0)},
      {"gear a third out", gear(5460), gears(2, 0)},
      {"gear half way", gear(8190), gears(2, 1)},
      {"gear two thirds out", gear(10920), gears(2, 2)},
      {"gear nearly down", gear(13650), gears(1, 2)},
      {"gear down", gear(host::units::kLastPosition), gears(0, 2)},
      {"gear beyond up", gear(-5000), gears(0, 0)},
      {"gear beyond down", gear(1e9), gears(0, 2)},
      {"brakes off", [](Cockpit&) {}, {{"left brake", 0}, {"right brake", 0}}},
      {"brake under 1 %", [](Cockpit& c) { c.Set(Var::LeftBrake_raw, 327); }, {{"left brake", 0}}},
      {"brake at 1 %", [](Cockpit& c) { c.Set(Var::RightBrake_raw, 328); }, {{"right brake", 1}, {"left brake", 0}}},
      {"battery charging", [](Cockpit& c) { c.Set(Var::BatteryLoad_raw, -15); }, {{"battery load", 1}}},
      {"battery discharging", [](Cockpit& c) { c.Set(Var::BatteryLoad_raw, -15.5); }, {{"battery load", 0}}},
  };
  for (const Case& k : cases) {
    // Built anew for each case instead of using the fixture's cockpit, so a door or valve opened
    // earlier cannot show up in a later case.
    Cockpit fresh{Panel{"SD"}};
    k.set(fresh);
    fresh.Frame();
    for (const auto& [element, picture] : k.pictures) EXPECT_EQ(fresh.ValueOf("SD", element), picture) << k.what << ": " << element;
  }
}

TEST_F(SdContent, SurfacesMoveTheirMarkersWithinTheirTravel) {
  // Both ailerons get the value -0.3 but have scales of opposite sign, so the left marker moves 12
  // pixels down and the right one 12 pixels up.
  c.Set(Var::AileronDeflection_raw, 0.3);
  // Both elevators get 0.45 with the same scale, so their markers move down together, by 18
  // pixels.
  c.Set(Var::ElevatorDeflection_raw, -0.6);
  c.Set(Var::LeftSpoiler_pos16k, 8192);
  c.Set(Var::RightSpoiler_pos16k, host::units::kFullTravel);
  // The reservoir scale is negative because a fuller reservoir moves its marker up: 0.9 times -45
  // is 40.5 pixels upwards.
  c.Set(Var::HydraulicReservoir1_ratio, 0.9);
  c.Frame();
  struct Marker {
    const char* element;
    double value;
    double px_per_unit;
  };
  // Source 1 moves a marker down by its value times its scale.
  for (const Marker& m : {Marker{"left aileron", -0.3, -40}, Marker{"right aileron", -0.3, 40},
                          Marker{"left elevator", 0.45, 40}, Marker{"right elevator", 0.45, 40},
                          Marker{"reservoir 1", 0.9, -45}}) {
    // The last argument picks source 1, the vertical movement; the needles and pictures in the
    // other tests are read without it.
    EXPECT_NEAR(c.ValueOf("SD", m.element, 1), m.value, 1e-12) << m.element;
    EXPECT_EQ(c.Host().Element("SD", m.element).detail.slider.px_per_unit_y, m.px_per_unit) << m.element;
  }
  // The spoiler position is turned into a share of full travel, 8192 of 16384 being 0.5, which has
  // to stay within the 0 to 1 limits checked below.
  EXPECT_EQ(c.ValueOf("SD", "left spoiler", 1), 0.5);
  EXPECT_EQ(c.ValueOf("SD", "right spoiler", 1), 1.0);
  const mirl::MovingImageGeometry& spoiler = c.Host().Element("SD", "right spoiler").detail.moving;
  EXPECT_EQ(spoiler.window_bitmap, bitmap::SdRightSpoilerWindow);
  EXPECT_EQ(spoiler.min_y, 0.0);
  EXPECT_EQ(spoiler.max_y, 1.0);
  // The rudder was not touched, so its needle must stay at zero while the other surfaces are
  // deflected.
  EXPECT_EQ(c.ValueOf("SD", "rudder needle"), 0.0);
}

TEST(SdBottom, TemperaturesTimeAndWeights) {
  Cockpit c{Panel{"SD Bottom"}};
  // This is 15 / 256, so the raw value has to be multiplied by 256 to read +15.
  c.Set(Var::TotalAirTemperature_raw, 0.05859375);
  // The fraction is cut towards zero: -56.7 reads -56, where rounding would give -57.
  c.Set(Var::StaticAirTemperature_degc, -56.7);
  c.Set(Var::ZuluHours_count, 9);
  c.Set(Var::ZuluMinutes_count, 5);
  ASSERT_TRUE(c.Host().SetState("ZeroFuelWeight", 130000 * host::units::kWeightRawPerPound + 200));
  // Gross weight has no state of its own here. It is expected to be the zero fuel weight plus this
  // fuel: 58968 + 7600 = 66568.
  ASSERT_TRUE(c.Host().SetState("FuelOnBoardKg", 7600));
  c.Frame();
  struct Text {
    const char* element;
    const char* text;
    // The box and the character count are checked with the text, as a count that is too small
    // would cut the six places of a weight.
    int32_t x, y, w, h, chars;
  };
  for (const Text& t : {Text{"total air temperature", "+15", 28, 4, 21, 10, 3},
                        Text{"static air temperature", "-56", 28, 17, 21, 10, 3}, Text{"hours", "09", 72, 11, 22, 15, 2},
                        Text{"minutes", "05", 109, 15, 14, 10, 2}, Text{"zero fuel weight", " 58968", 156, 4, 42, 10, 6},
                        Text{"gross weight", " 66568", 156, 17, 42, 10, 6}}) {
    EXPECT_EQ(c.TextOf("SD Bottom", t.element), t.text) << t.element;
    const mirl::ElementRow& e = c.Host().Element("SD Bottom", t.element);
    const mirl::StringGeometry& s = e.detail.string;
    EXPECT_EQ((std::vector<int32_t>{e.x, e.y, s.width, s.height, s.char_count}),
              (std::vector<int32_t>{t.x, t.y, t.w, t.h, t.chars}))
        << t.element;
    EXPECT_EQ(s.text_colour, 0x00FF00u) << t.element;
    EXPECT_EQ(s.align, mirl::TextAlign::Left) << t.element;
    EXPECT_EQ(std::string(s.font), "Lucida Console");
  }
  // The strip has no gauge callback, so its elements have to fetch their own values.
  EXPECT_EQ(c.Host().FindGauge("SD Bottom")->callback, nullptr);
}

} // namespace
