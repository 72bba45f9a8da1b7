// Names for the cases of parameterised tests, so that test lists and ctest show "Fcu/EventEffect.
// ChangesTheVariableTheCockpitShows/AP1_on" rather than an index or a dump of the case's bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace harness {

// Letters and digits kept, a minus before a number spelt "minus", every other run of characters one
// "_": "idle thrust, engine 1" -> "idle_thrust_engine_1", "value -0.5" -> "value_minus0_5".
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool starts_word = name.empty() || name.back() == '_';
    if (std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (c == '-' && starts_word && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      name += "minus";
    } else if (!starts_word) {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

// The generator for cases whose PrintTo says what they are.
struct PrintedName {
  template <typename T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return CaseName(testing::PrintToString(info.param));
  }
};

} // namespace harness
