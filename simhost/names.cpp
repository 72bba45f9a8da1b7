#include "simhost/names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace simhost {
namespace {

// Beyond the nearest name, names this much farther still count as near.
constexpr std::size_t kNearSlack = 1;
// A name this near is offered however short the wanted one is ("PDF" for "PFD").
constexpr std::size_t kAlwaysNear = 2;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Edit distance with transpositions (optimal string alignment): an insertion, a deletion, a
// substitution or two neighbours swapped ("PDF" for "PFD") count one each.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < s.size()) {
    const std::size_t end = std::min(s.find_first_of(" /-", start), s.size());
    if (end > start) words.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// 0 for a name that contains the wanted text; else the distance to the whole name, or word by word:
// each wanted word to its nearest word of the name, a word it begins counting as none ("speed knbo
// pull" is 1 from "speed knob push/pull", "alt knob" none from "altitude knob up"), plus one, so
// that a whole-name match wins a tie.
std::size_t Distance(const std::string& wanted, const std::string& name) {
  if (name.find(wanted) != std::string::npos) return 0;
  const std::size_t whole = EditDistance(wanted, name);
  const std::vector<std::string_view> name_words = Words(name);
  if (name_words.empty()) return whole;
  std::size_t by_words = 1;
  for (const std::string_view w : Words(wanted)) {
    std::size_t nearest = SIZE_MAX;
    for (const std::string_view n : name_words) nearest = std::min(nearest, n.starts_with(w) ? 0 : EditDistance(w, n));
    by_words += nearest;
  }
  return std::min(whole, by_words);
}

} // namespace

std::string Noun(long long n, std::string_view singular, std::string_view plural) {
  if (n == 1) return std::string(singular);
  return plural.empty() ? std::string(singular) + "s" : std::string(plural);
}

std::string Count(long long n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + Noun(n, singular, plural);
}

std::string Decimal(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& names,
                                      std::size_t most) {
  const std::string key = Lower(wanted);
  struct Scored {
    std::size_t distance;
    std::size_t order;
  };
  std::vector<Scored> scored;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    if (std::any_of(scored.begin(), scored.end(), [&](const Scored& s) { return names[s.order] == names[i]; }))
      continue;
    scored.push_back({Distance(key, Lower(names[i])), i});
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.distance < b.distance; });
  std::vector<std::string> out;
  // A guess farther than half the wanted name is no help.
  const std::size_t farthest = std::max(kAlwaysNear, key.size() / 2);
  for (const Scored& s : scored) {
    if (out.size() == most || s.distance > scored.front().distance + kNearSlack || s.distance > farthest) break;
    out.push_back(names[s.order]);
  }
  return out;
}

std::string NearestNamesText(std::string_view wanted, const std::vector<std::string>& names) {
  const std::vector<std::string> near = NearestNames(wanted, names);
  if (near.empty()) return "";
  std::string text = "; the nearest: ";
  for (std::size_t i = 0; i < near.size(); ++i) text += (i > 0 ? ", \"" : "\"") + near[i] + "\"";
  return text;
}

} // namespace simhost
