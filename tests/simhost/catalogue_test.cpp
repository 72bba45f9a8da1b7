// The catalogue is the one place where host variable and event numbers are written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "host/catalogue.h"

namespace {

namespace fs = std::filesystem;

TEST(Catalogue, EveryEntryHasAUnitSuffixedNameAUnitAndAMeaning) {
  for (const auto& v : host::kVariables) {
    const std::string name = v.name;
    EXPECT_NE(name.find('_'), std::string::npos) << name << " has no unit suffix";
    EXPECT_STRNE(v.unit, "") << name;
    EXPECT_STRNE(v.meaning, "") << name;
    EXPECT_EQ(v.kind == host::VarKind::Text, name.ends_with("_text")) << name;
  }
  for (const auto& e : host::kEvents) EXPECT_STRNE(e.meaning, "") << e.name;
  EXPECT_EQ(host::FindVariable(host::Number(host::Var::SimulationTime_s))->name, std::string("SimulationTime_s"));
  EXPECT_EQ(host::FindVariable(std::string_view("OnGround_bool"))->var, host::Var::OnGround_bool);
  EXPECT_EQ(host::FindEvent(0), nullptr);
}

// No event number is written anywhere in the code but the catalogue, and no code turns a bare
// number into a variable or an event.
TEST(Catalogue, NoCodeOutsideTheCatalogueWritesANumberOfItsOwn) {
  std::set<std::string> event_numbers;
  for (const auto& e : host::kEvents) event_numbers.insert(std::to_string(host::Number(e.event)));
  const std::regex five_digits(R"(\b6[5-9][0-9]{3}\b)");
  const std::regex cast_from_literal(R"(static_cast<\s*(host::)?(Var|Event)\s*>\s*\(\s*[0-9])");
  std::vector<std::string> offences;
  for (const char* folder : {"module", "platform", "guidance", "displays", "ecam", "fms", "panels", "standby",
                             "resources", "simhost", "tools", "tests", "bench"}) {
    const fs::path root = fs::path(MIRL_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        for (std::sregex_iterator m(line.begin(), line.end(), five_digits), end; m != end; ++m) {
          if (event_numbers.contains(m->str())) offences.push_back(entry.path().string() + ":" + std::to_string(n));
        }
        if (std::regex_search(line, cast_from_literal)) offences.push_back(entry.path().string() + ":" + std::to_string(n));
      }
    }
  }
  EXPECT_TRUE(offences.empty()) << ::testing::PrintToString(offences);
}

} // namespace

namespace {

// Every variable's row is a constant the compiler knows, and the number-to-row table is a direct
// one: a read names its variable and reaches its record without a search, in the module and in
// the host's store alike.
#define HOST_VARIABLE(number, name, unit, kind, initial, initial_text, meaning)                                \
  static_assert(host::VariableIndex(host::Var::name) == static_cast<int>(host::VarRow::name));              \
  static_assert(host::kVariables[static_cast<std::size_t>(host::VarRow::name)].var == host::Var::name);
#include "host/variables.def"
#undef HOST_VARIABLE
static_assert(std::size(host::detail::kVariableRows) == static_cast<std::size_t>(host::kHighestVariableNumber) + 1);
static_assert(std::size(host::detail::kEventRows) ==
              static_cast<std::size_t>(host::kHighestEventNumber - host::kFirstEventNumber) + 1);

TEST(Catalogue, EveryNumberFindsItsOwnRowAndNoOtherNumberFindsOne) {
  for (int32_t n = -2; n <= host::kHighestVariableNumber + 2; ++n) {
    int expected = -1;
    for (std::size_t i = 0; i < host::kVariableCount; ++i)
      if (host::Number(host::kVariables[i].var) == n) expected = static_cast<int>(i);
    ASSERT_EQ(host::VariableIndex(n), expected) << "variable number " << n;
  }
  for (int32_t n = host::kFirstEventNumber - 2; n <= host::kHighestEventNumber + 2; ++n) {
    int expected = -1;
    for (std::size_t i = 0; i < host::kEventCount; ++i)
      if (host::Number(host::kEvents[i].event) == n) expected = static_cast<int>(i);
    ASSERT_EQ(host::EventIndex(n), expected) << "event number " << n;
  }
  EXPECT_EQ(host::VariableIndex(INT32_MIN), -1);
  EXPECT_EQ(host::VariableIndex(INT32_MAX), -1);
  EXPECT_EQ(host::EventIndex(INT32_MIN), -1);
  EXPECT_EQ(host::EventIndex(INT32_MAX), -1);
}

} // namespace
