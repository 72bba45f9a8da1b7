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
#include "tests/harness/param_names.h"

namespace {

// Runs the module's helpers directly, on hand-made rows and on small service tables that take the
// host's place. The lighting tests set the module's global State, call the helper and compare
// flags. The reading tests put values in an element's sources or let a fake look-up supply them,
// then check how they are decoded. The fakes are plain functions, so their counters and values
// live at file scope. State and ImportTable are shared by the tests, so each test or fixture puts
// back what it changed.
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
  // The helper takes the light from this global, so it must be set before the call and is put back
  // to 0 afterwards.
  mirl::State.IntegLight = GetParam().integ_light;
  mirl::ElementRow e{.name = "lamp", .flags = GetParam().flags_before};
  mirl::LightingFollowsIntegLight(&e);
  EXPECT_EQ(e.flags, GetParam().flags_after);
  mirl::State.IntegLight = 0;
}

constexpr uint32_t kHidden = host::ImageHidden;
INSTANTIATE_TEST_SUITE_P(Cases, Lighting,
                         testing::Values(
                             // lit panel, unlit element: becomes luminous, redraw mark cleared, other bits kept
                             LightingCase{1, host::ImageOnScreen | kHidden, host::ImageUseBright | kHidden},
                             // dark panel, luminous element: loses the flag and the redraw mark
                             LightingCase{0, host::ImageOnScreen | host::ImageUseBright, 0},
                             // already matching: nothing changes, not even the redraw mark
                             LightingCase{1, host::ImageOnScreen | host::ImageUseBright,
                                          host::ImageOnScreen | host::ImageUseBright},
                             LightingCase{0, host::ImageOnScreen, host::ImageOnScreen}),
                         harness::PrintedName{});

TEST(Lighting, TheGaugeFormActsOnTheRootElementOnly) {
  // Both elements start with no flags, so a bit on the child could only come from the helper going
  // beyond the root.
  mirl::ElementRow elements[2] = {{.name = "root", .parent = mirl::kNoParent}, {.name = "child"}};
  mirl::GaugeRow g{.elements = elements, .element_count = 2};
  mirl::State.IntegLight = 1;
  mirl::LightingFollowsIntegLight(&g);
  mirl::State.IntegLight = 0;
  EXPECT_EQ(elements[0].flags, host::ImageUseBright);
  EXPECT_EQ(elements[1].flags, 0u);
  mirl::GaugeRow empty{};
  mirl::LightingFollowsIntegLight(&empty); // no elements: nothing to do, nothing to crash
}

// The update sees its element already lit or unlit, and its value passes through.
uint32_t flags_seen_by_update = 0;
// Records the flags as they are at the moment of the call. The function is passed as a template
// argument and has no other way to report them, and 17.0 is easy to recognise when it comes back.
double SeventeenAndTheFlags(mirl::ElementRow* e) {
  flags_seen_by_update = e->flags;
  return 17.0;
}

TEST(Lighting, AnUpdateWithLightingRunsTheElementHelperFirst) {
  for (int integ_light : {0, 1}) {
    // Three starting states under two light settings give six combinations, covering both a change
    // and no change.
    for (const uint32_t before :
         {0u, uint32_t{host::ImageUseBright}, host::ImageUseBright | host::ImageOnScreen | kHidden}) {
      mirl::ElementRow e{.name = "lamp", .flags = before};
      // The expected flags come from running the element helper on a copy, so this test checks the
      // order of the calls and leaves the flag rules to the cases above.
      mirl::ElementRow expected = e;
      mirl::State.IntegLight = integ_light;
      mirl::LightingFollowsIntegLight(&expected);
      EXPECT_EQ(mirl::WithLighting<SeventeenAndTheFlags>(&e), 17.0);
      // Equal flags here show that lighting ran before the update; the check on e.flags after it
      // shows that nothing altered them later.
      EXPECT_EQ(flags_seen_by_update, expected.flags) << "IntegLight " << integ_light << ", flags " << before;
      EXPECT_EQ(e.flags, expected.flags);
    }
  }
  mirl::State.IntegLight = 0;
}

// A host that counts its look-ups and answers every variable with one value.
int lookups = 0;
double answer = 0.0;
// Chooses the form from the catalogue's kind: whole-number variables become SInt32 and the others
// Float64.
void SIMCALL IntegerOrRealForm(host::ModuleVar* v) {
  v->var_type =
      host::FindVariable(v->id)->kind == host::VarKind::Integer ? host::VarType::SInt32 : host::VarType::Float64;
}
// Fills the member that matches the form set at initialisation, because the reader decodes by that
// form.
void SIMCALL CountingLookup(host::ModuleVar* v) {
  ++lookups;
  if (v->var_type == host::VarType::SInt32)
    v->var_value.e = static_cast<int32_t>(answer);
  else
    v->var_value.n = answer;
}

class FilledSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    ImportTable.panels.services = &services_;
    lookups = 0;
  }
  // The table is a member of the fixture, so a pointer left behind would dangle once the test
  // object is destroyed.
  void TearDown() override { ImportTable.panels.services = nullptr; }
  host::ServiceTable services_{.initialize_var = IntegerOrRealForm, .lookup_var = CountingLookup};
};

// Supplies the update that FilledSource takes. The tests call Real and Integer themselves, so its
// result reaches no expectation.
double NoUpdate(mirl::ElementRow*) { return 0.0; }

TEST_F(FilledSourceTest, AnElementsUpdateReadsWhatTheHostFilledIntoItsSourceWithoutALookUp) {
  // Source 0 is left empty, so the variables are found only if the search goes by id through the
  // later sources.
  mirl::ElementRow e{.name = "tape",
                     .sources = {{},
                                 mirl::FilledSource(host::Var::IndicatedAltitude_ft, NoUpdate),
                                 mirl::FilledSource(host::Var::OnGround_bool, NoUpdate)}};
  e.sources[1].type = host::VarType::Float64;
  e.sources[1].value.n = 1234.5;
  e.sources[2].type = host::VarType::Bool32;
  e.sources[2].value.b = 1;
  // Differs from every filled value, so a reading that wrongly went to the host would show as -7.
  answer = -7.0;
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), 1234.5);
  // The whole-number reading drops the fraction: 1234.5 gives 1234.
  EXPECT_EQ(mirl::Integer(&e, host::Var::IndicatedAltitude_ft), 1234);
  EXPECT_EQ(mirl::Integer(&e, host::Var::OnGround_bool), 1);
  EXPECT_EQ(mirl::Real(&e, host::Var::OnGround_bool), 1.0);
  EXPECT_TRUE(mirl::OnGround(&e));
  EXPECT_EQ(lookups, 0);
  // A variable no source names, or no element at all: looked up, as by Real(var).
  EXPECT_EQ(mirl::Real(&e, host::Var::Pitch_deg), -7.0);
  EXPECT_EQ(mirl::Real(nullptr, host::Var::IndicatedAltitude_ft), -7.0);
  // One look-up for the variable without a source and one for the null element; the five readings
  // before them added none.
  EXPECT_EQ(lookups, 2);
}

TEST_F(FilledSourceTest, AFilledRealReadsFiniteAsEveryRealReadingDoes) {
  mirl::ElementRow e{.name = "tape", .sources = {mirl::FilledSource(host::Var::IndicatedAltitude_ft, NoUpdate)}};
  e.sources[0].type = host::VarType::Float64;
  e.sources[0].value.n = std::numeric_limits<double>::quiet_NaN();
  // NaN is replaced by the fallback, which is 0.0 unless the caller gives another, such as the
  // -1.0 below.
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), 0.0);
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft, -1.0), -1.0);
  e.sources[0].value.n = std::numeric_limits<double>::infinity();
  // Infinity is compared with FiniteReading's own result, so the two paths must agree whatever
  // finite value that function picks.
  EXPECT_EQ(mirl::Real(&e, host::Var::IndicatedAltitude_ft), mirl::FiniteReading(e.sources[0].value.n));
}

// A host that counts, per variable, its initialisations and the look-ups that came before one.
std::map<int32_t, int> initialisations;
int uninitialised_lookups = 0;
// Counts per variable id, so a second initialisation of the same variable shows as 2.
void SIMCALL CountedForm(host::ModuleVar* v) {
  ++initialisations[v->id];
  v->var_type = host::VarType::Float64;
}
void SIMCALL CheckedLookup(host::ModuleVar* v) {
  // Reading an id the map has not seen creates it with 0, so a look-up that comes too early is
  // counted and does not fail here.
  if (initialisations[v->id] == 0) ++uninitialised_lookups;
  v->var_value.n = 2.5;
}

TEST(HostAccess, EveryVariableIsInitialisedOnceBeforeItsFirstLookUp) {
  host::ServiceTable services{.initialize_var = CountedForm, .lookup_var = CheckedLookup};
  ImportTable.panels.services = &services;
  // Three rounds, so that initialising again on a later reading would be noticed.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mirl::Real(host::Var::IndicatedAirspeed_kt), 2.5);
    EXPECT_EQ(mirl::Integer(host::Var::Pitch_deg), 2);
  }
  // The table is a local of this test, so the pointer has to be cleared before the function
  // returns.
  ImportTable.panels.services = nullptr;
  EXPECT_EQ(uninitialised_lookups, 0);
  EXPECT_EQ(initialisations[host::Number(host::Var::IndicatedAirspeed_kt)], 1);
  EXPECT_EQ(initialisations[host::Number(host::Var::Pitch_deg)], 1);
}

// Each form the host may report, read as a real, a whole number and a text.
struct FormCase {
  const char* what;
  host::VarType type;
  host::VarValue value;
  // The three expected readings of one value; text is empty for forms that carry none.
  double real;
  int32_t integer;
  const char* text;
};

const char kIdent[] = "NCE";

TEST(HostAccess, AValueReadsByTheFormTheHostReports) {
  // Some values worked through: -98304 / 65536 is -1.5, cut toward zero to -1; 3 << 31 over 2^32
  // is 1.5. Of 0x51870 only the low 16 bits count, and the BCD digits stay as 0x1870. The largest
  // unsigned word keeps its value as a real but is held at 2147483647 as an integer.
  const FormCase cases[] = {
      {"a double", host::VarType::Float64, {.n = 12.75}, 12.75, 12, ""},
      {"a signed word", host::VarType::SInt32, {.e = -40}, -40.0, -40, ""},
      {"a flag whose high bytes are not its own", host::VarType::Bool8, {.d = 0xABCD01u}, 1.0, 1, ""},
      {"BCD digits in 16 bits", host::VarType::Bcd16, {.d = 0x51870u}, 0x1870, 0x1870, ""},
      {"a signed 16-bit word", host::VarType::SInt16, {.d = 0xFFFEu}, -2.0, -2, ""},
      {"an unsigned word above the signed range",
       host::VarType::UInt32,
       {.f = 0xFFFFFFFFu},
       4294967295.0,
       2147483647,
       ""},
      {"16.16 fixed point", host::VarType::SFixed32, {.e = -98304}, -1.5, -1, ""},
      {"a 48-bit fixed point", host::VarType::SFixed48, {.wide = int64_t{3} << 31}, 1.5, 1, ""},
      {"a text", host::VarType::Pointer, {.p = const_cast<char*>(kIdent)}, 0.0, 0, kIdent},
      {"no text", host::VarType::Pointer, {.p = nullptr}, 0.0, 0, ""},
      {"no form", host::VarType::None, {.n = 99.0}, 0.0, 0, ""},
  };
  for (const FormCase& c : cases) {
    // Every case uses the same variable, so the result depends on the form stored in the source
    // and not on the catalogue's kind for that variable.
    mirl::ElementRow e{
        .sources = {{.variable = host::Number(host::Var::Nav1Ident_text), .type = c.type, .value = c.value}}};
    EXPECT_EQ(mirl::Real(&e, host::Var::Nav1Ident_text), c.real) << c.what;
    EXPECT_EQ(mirl::Integer(&e, host::Var::Nav1Ident_text), c.integer) << c.what;
    const mirl::Reading r = mirl::Decode(c.type, c.value);
    // A null text and a form that is no text are both turned into "" first, so one comparison
    // serves all the cases.
    EXPECT_STREQ(r.kind == mirl::Reading::Kind::Text && r.text ? r.text : "", c.text) << c.what;
  }
}

// A host that answers only the two variables the speed helper reads.
std::map<int32_t, double> fake_values;
void SIMCALL RealForm(host::ModuleVar* v) { v->var_type = host::VarType::Float64; }
// An id that was never set reads as 0.0, since the map creates missing entries. The values outlast
// a test, so each one calls Fly before reading.
void SIMCALL FakeLookup(host::ModuleVar* v) { v->var_value.n = fake_values[v->id]; }

class SpeedForMachTest : public testing::Test {
 protected:
  void SetUp() override { ImportTable.panels.services = &services_; }
  void TearDown() override { ImportTable.panels.services = nullptr; }
  static void Fly(double ias_kt, double mach) {
    fake_values[host::Number(host::Var::IndicatedAirspeed_kt)] = ias_kt;
    // The host's variable holds a raw count, so the Mach number is divided by the scale here for
    // the module to multiply back.
    fake_values[host::Number(host::Var::MachNumber_raw)] = mach / mirl::kMachRawScale;
  }
  host::ServiceTable services_{.initialize_var = RealForm, .lookup_var = FakeLookup};
};

TEST_F(SpeedForMachTest, ScalesTheIndicatedAirspeedByTheMachRatio) {
  Fly(300.0, 0.75);
  // 300 kt at Mach 0.75 gives 328 kt for Mach 0.82. The tolerance allows for rounding in the raw
  // conversion.
  EXPECT_NEAR(mirl::SpeedForMach(0.82), 300.0 * 0.82 / 0.75, 1e-9);
  Fly(250.0, 0.5);
  EXPECT_NEAR(mirl::SpeedForMach(0.5), 250.0, 1e-9);
}

TEST_F(SpeedForMachTest, ParkedAtMachZeroGivesTheSeaLevelSpeedInsteadOfADivisionByZero) {
  Fly(0.0, 0.0);
  // With Mach 0 there is no ratio to scale by, so the result is the wanted Mach times the
  // sea-level speed of sound.
  EXPECT_DOUBLE_EQ(mirl::SpeedForMach(0.82), 0.82 * mirl::kSeaLevelSpeedOfSound_kt);
}

TEST(Parameters, ReadsOneNumberOrFallsBack) {
  EXPECT_DOUBLE_EQ(mirl::ParameterReal(nullptr, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("", 1.0), 1.0);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("0.5", 1.0), 0.5);
  // Leading blanks are skipped and whatever follows the number is ignored.
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("  2.25 and more", 1.0), 2.25);
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("x", 1.0), 1.0);
  // C's number parsing accepts "nan" as a value, so it has to be rejected separately or it would
  // spread through every later calculation.
  EXPECT_DOUBLE_EQ(mirl::ParameterReal("nan", 1.0), 1.0);
}

} // namespace
