// Pure helpers of the module frame, run on the module's code without a host.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <map>

#include "host/catalogue.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/lighting.h"
#include "module/parameters.h"
#include "module/speed_for_mach.h"

extern "C" host::ImportEntry ImportTable[];

namespace {

struct LightingCase {
  int integ_light;
  uint32_t flags_before;
  uint32_t flags_after;
};

void PrintTo(const LightingCase& c, std::ostream* os) {
  *os << "IntegLight " << c.integ_light << " flags " << std::hex << c.flags_before;
}

class Lighting : public testing::TestWithParam<LightingCase> {};

TEST_P(Lighting, SwitchesTheLuminousFlagAndClearsTheRedrawMarkOnlyOnAChange) {
  mirl::State.IntegLight = GetParam().integ_light;
  mirl::ElementRow e{.name = "lamp", .flags = GetParam().flags_before};
  mirl::LightingFollowsIntegLight(&e);
  EXPECT_EQ(e.flags, GetParam().flags_after);
  mirl::State.IntegLight = 0;
}

constexpr uint32_t kHidden = host::FlagHidden;
INSTANTIATE_TEST_SUITE_P(
    Cases, Lighting,
    testing::Values(
        // lit panel, unlit element: becomes luminous, redraw mark cleared, other bits kept
        LightingCase{1, host::FlagRedraw | kHidden, host::FlagLuminous | kHidden},
        // dark panel, luminous element: loses the flag and the redraw mark
        LightingCase{0, host::FlagRedraw | host::FlagLuminous, 0},
        // already matching: nothing changes, not even the redraw mark
        LightingCase{1, host::FlagRedraw | host::FlagLuminous, host::FlagRedraw | host::FlagLuminous},
        LightingCase{0, host::FlagRedraw, host::FlagRedraw}));

TEST(Lighting, TheGaugeFormActsOnTheRootElementOnly) {
  mirl::ElementRow elements[2] = {{.name = "root", .parent = mirl::kNoParent}, {.name = "child"}};
  mirl::GaugeRow g{.elements = elements, .element_count = 2};
  mirl::State.IntegLight = 1;
  mirl::LightingFollowsIntegLight(&g);
  mirl::State.IntegLight = 0;
  EXPECT_EQ(elements[0].flags, host::FlagLuminous);
  EXPECT_EQ(elements[1].flags, 0u);
  mirl::GaugeRow empty{};
  mirl::LightingFollowsIntegLight(&empty); // no elements: nothing to do, nothing to crash
}

TEST(Lighting, TheFlaggedFormLightsEveryFlaggedElementAsTheOneElementFormDoes) {
  constexpr uint32_t kFollows = mirl::FlagFollowsLighting;
  const uint32_t kinds[] = {0u,
                            kFollows,
                            kFollows | host::FlagLuminous,
                            kFollows | host::FlagRedraw,
                            kFollows | host::FlagLuminous | host::FlagRedraw | kHidden,
                            host::FlagLuminous | host::FlagRedraw};
  for (int integ_light : {0, 1}) {
    mirl::ElementRow elements[1 + std::size(kinds)] = {{.name = "root"}};
    for (std::size_t i = 0; i < std::size(kinds); ++i) elements[i + 1] = {.name = "element", .flags = kinds[i]};
    mirl::GaugeRow g{.elements = elements, .element_count = static_cast<int32_t>(std::size(elements))};
    mirl::State.IntegLight = integ_light;
    mirl::LightFlaggedElements(&g);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
      mirl::ElementRow expected{.name = "element", .flags = kinds[i]};
      if (kinds[i] & kFollows) mirl::LightingFollowsIntegLight(&expected);
      EXPECT_EQ(elements[i + 1].flags, expected.flags) << "IntegLight " << integ_light << ", element " << i;
    }
    mirl::ElementRow root{.name = "root"};
    mirl::LightingFollowsIntegLight(&root);
    EXPECT_EQ(elements[0].flags, root.flags);
    mirl::State.IntegLight = 0;
  }
}

// A host that counts its look-ups and answers every variable with one value.
int lookups = 0;
double answer = 0.0;
void CountingLookup(host::HostVariable* v) {
  ++lookups;
  if (host::FindVariable(v->number)->kind == host::VarKind::Integer)
    v->value.integer = static_cast<int32_t>(answer);
  else
    v->value.real = answer;
}

class FilledSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    ImportTable[0].services = &services_;
    lookups = 0;
  }
  void TearDown() override { ImportTable[0].services = nullptr; }
  host::HostServices services_{.lookup_variable = CountingLookup};
};

double NoUpdate(mirl::ElementRow*) { return 0.0; }

TEST_F(FilledSourceTest, AnElementsUpdateReadsWhatTheHostFilledIntoItsSourceWithoutALookUp) {
  mirl::ElementRow e{.name = "tape",
                     .sources = {{},
                                 mirl::FilledSource(host::Var::IndicatedAltitude_ft, NoUpdate),
                                 mirl::FilledSource(host::Var::OnGround_bool, NoUpdate)}};
  e.sources[1].value.real = 1234.5;
  e.sources[2].value.integer = 1;
  answer = -7.0;
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), 1234.5);
  EXPECT_EQ(mirl::Integer(&e, host::Var::IndicatedAltitude_ft), 1234);
  EXPECT_EQ(mirl::Integer(&e, host::Var::OnGround_bool), 1);
  EXPECT_EQ(mirl::Real(&e, host::Var::OnGround_bool), 1.0);
  EXPECT_TRUE(mirl::OnGround(&e));
  EXPECT_EQ(lookups, 0);
  // A variable no source names, or no element at all: looked up, as by Real(var).
  EXPECT_EQ(mirl::Real(&e, host::Var::Pitch_deg), -7.0);
  EXPECT_EQ(mirl::Real(nullptr, host::Var::IndicatedAltitude_ft), -7.0);
  EXPECT_EQ(lookups, 2);
}

TEST_F(FilledSourceTest, AFilledRealReadsFiniteAsEveryRealReadingDoes) {
  mirl::ElementRow e{.name = "tape", .sources = {mirl::FilledSource(host::Var::IndicatedAltitude_ft, NoUpdate)}};
  e.sources[0].value.real = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), 0.0);
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft, -1.0), -1.0);
  e.sources[0].value.real = std::numeric_limits<double>::infinity();
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), mirl::FiniteReading(e.sources[0].value.real));
}

// A host that answers only the two variables the speed helper reads.
std::map<int32_t, double> fake_values;
void FakeLookup(host::HostVariable* v) { v->value.real = fake_values[v->number]; }

class SpeedForMachTest : public testing::Test {
 protected:
  void SetUp() override { ImportTable[0].services = &services_; }
  void TearDown() override { ImportTable[0].services = nullptr; }
  static void Fly(double ias_kt, double mach) {
    fake_values[host::Number(host::Var::IndicatedAirspeed_kt)] = ias_kt;
    fake_values[host::Number(host::Var::MachNumber_raw)] = mach / mirl::kMachRawScale;
  }
  host::HostServices services_{.lookup_variable = FakeLookup};
};

TEST_F(SpeedForMachTest, ScalesTheIndicatedAirspeedByTheMachRatio) {
  Fly(300.0, 0.75);
  EXPECT_NEAR(mirl::SpeedForMach(0.82), 300.0 * 0.82 / 0.75, 1e-9);
  Fly(250.0, 0.5);
  EXPECT_NEAR(mirl::SpeedForMach(0.5), 250.0, 1e-9);
}

TEST_F(SpeedForMachTest, ParkedAtMachZeroGivesTheSeaLevelSpeedInsteadOfADivisionByZero) {
  Fly(0.0, 0.0);
  EXPECT_DOUBLE_EQ(mirl::SpeedForMach(0.82), 0.82 * mirl::kSeaLevelSpeedOfSound_kt);
}

TEST(Parameters, ReadsOneNumberOrFallsBack) {
  EXPECT_DOUBLE_EQ(mirl::ParameterReal(nullptr, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("", 1.0), 1.0);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("0.5", 1.0), 0.5);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("  2.25 and more", 1.0), 2.25);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("x", 1.0), 1.0);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("nan", 1.0), 1.0);
}

} // namespace
