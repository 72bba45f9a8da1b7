/*
 * Turns a window script into a list of commands, one for each line that has words, and checks them
 * all before any is run. Word counts, fixed choices and numbers are tested here, so the code that
 * carries out the commands can index and convert the words directly. The first mistake throws an
 * Error naming the file and line. Names of windows, keys and variables are not looked up here.
 */
#include "simhost/window/script.h"

#include "simhost/input_limits.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "simhost/host.h"
#include "simhost/scenario.h"

namespace simhost::window {
namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
  throw Error(file + ":" + std::to_string(line) + ": " + why);
}

// The whole word must be a finite number: "12x" leaves text over, and "1e999" overflows to
// infinity, so both are refused, while "-3.5" and "1e3" pass.
bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return *end == '\0' && std::isfinite(v);
}

// A click point is turned into the integer pixel of an SDL event: one beyond any window is refused
// here, before the conversion could overflow.
constexpr double kLargestPixel = 32767;

void CheckPixel(const std::string& word, const std::string& file, int line) {
  // Expects a word that has passed IsNumber. Negative points are allowed: -5 passes, 40000 is
  // refused.
  if (std::fabs(std::strtod(word.c_str(), nullptr)) > kLargestPixel)
    Fail(file, line, "the pixel coordinate " + word + " lies beyond any window (at most " +
                         std::to_string(static_cast<int>(kLargestPixel)) + " either way)");
}

} // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& file) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Counted before empty lines are skipped, so messages give the line as an editor shows it.
    ++n;
    ScriptCommand c{n, SplitWords(line, file, n)};
    if (c.words.empty()) continue;
    const auto& w = c.words;
    const std::string& verb = w[0];
    // The conditions passed in test the word count first; && then stops before a missing word is
    // indexed.
    const auto usage = [&](bool ok, const char* text) {
      if (!ok) Fail(file, n, std::string("usage: ") + text);
    };
    if (verb == "wait") {
      // Zero is allowed; a negative wait would put the end before the present time and is refused.
      usage(w.size() == 2 && IsNumber(w[1]) && std::strtod(w[1].c_str(), nullptr) >= 0, "wait SECONDS (0 or more)");
    } else if (verb == "window") {
      usage(w.size() == 2, "window INDEX|TITLE");
    } else if (verb == "click") {
      usage((w.size() == 3 || w.size() == 4) && IsNumber(w[1]) && IsNumber(w[2]) &&
                (w.size() == 3 || w[3] == "left" || w[3] == "right"),
            "click X Y [left|right]");
      CheckPixel(w[1], file, n);
      CheckPixel(w[2], file, n);
    } else if (verb == "key") {
      usage(w.size() == 3 && (w[1] == "down" || w[1] == "up" || w[1] == "press"), "key down|up|press NAME");
    } else if (verb == "shot") {
      usage(w.size() == 2, "shot FILE");
    } else if (verb == "expect") {
      usage(w.size() >= 2, "expect click|area|key|variable|state|text|sound-loaded|sound-played ...");
      const std::string& what = w[1];
      if (what == "click") {
        usage(w.size() == 5 && IsNumber(w[3]) && IsNumber(w[4]), "expect click GAUGE X Y");
        // These are gauge pixels, not window pixels, but Step converts them to int in the same
        // way, so the same limit applies.
        CheckPixel(w[3], file, n);
        CheckPixel(w[4], file, n);
      }
      else if (what == "area") usage(w.size() == 3, "expect area NAME|none");
      else if (what == "key") usage(w.size() == 4 && (w[3] == "down" || w[3] == "up"), "expect key NAME down|up");
      else if (what == "variable")
        usage((w.size() == 4 || (w.size() == 6 && w[4] == "within" && IsNumber(w[5]))) && IsNumber(w[3]),
              "expect variable NAME VALUE [within D]");
      else if (what == "state") usage(w.size() == 4, "expect state NAME VALUE");
      else if (what == "text") usage(w.size() == 5, "expect text GAUGE ELEMENT TEXT");
      else if (what == "sound-loaded" || what == "sound-played") usage(w.size() == 3, "expect sound-loaded|sound-played NAME");
      else Fail(file, n, "nothing to expect called \"" + what + "\"");
    } else if (verb == "exit") {
      usage(w.size() == 1, "exit");
    } else {
      Fail(file, n, "unknown command \"" + verb + "\"");
    }
    // The references w and verb point into c and must not be used after this move.
    commands.push_back(std::move(c));
  }
  return commands;
}

std::vector<ScriptCommand> ReadScript(const std::string& file) {
  // Reading stops with an upper bound on size, the same one that is named for scenarios.
  return ParseScript(ReadLimitedFile(file, kLargestScenarioBytes, "window script"), file);
}

} // namespace simhost::window
