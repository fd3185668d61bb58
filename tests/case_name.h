// Names for the cases of parameterized suites, so that test output says which case ran. Case names may hold
// only letters, digits and '_'.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

// `text` with each run of other characters made one '_' ("pcm16 mono" → "pcm16_mono").
inline std::string CaseName(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (name.empty() || name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

// A number as it prints, in case-name characters (1.5 → "1_5").
inline std::string CaseName(double value) {
  std::ostringstream text;
  text << value;
  return CaseName(text.str());
}

}  // namespace test
