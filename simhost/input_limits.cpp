/*
 * Reads a whole file into memory under a byte limit, throwing an Error that names the file rather
 * than returning a cut text, and words the limits for the help text.
 */
#include "simhost/input_limits.h"

#include <fstream>

#include "platform/profile.h"
#include "simhost/host.h"

namespace simhost {

std::string ReadLimitedFile(const std::filesystem::path& file, std::size_t limit, const std::string& what) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw Error(file.string() + ": a folder, not a " + what);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read the " + what + " " + file.string());
  std::string text;
  char chunk[64 * 1024];
  // Read by pieces, never more than one past the limit: a device or a pipe may have no size to ask.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    // The last piece is short and fails the read, yet gcount still counts it: 100000 bytes arrive
    // as 65536 and then 34464.
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit)
      throw Error(file.string() + ": larger than " + std::to_string(limit) + " bytes, the most a " + what +
                  " may have");
  }
  // Reaching the end sets only the eof and fail bits, so bad means a real read error.
  if (in.bad()) throw Error("cannot read the " + what + " " + file.string());
  return text;
}

std::string InputLimitsText() {
  // Cuts to whole numbers: 2e7 prints as 20000000, but 0.0001 would print as 0. The frame-period
  // bounds are therefore written out below and must be kept equal to their constants by hand.
  const auto n = [](auto v) { return std::to_string(static_cast<long long>(v)); };
  return "Limits: panel files up to " + n(kLargestPanelBytes) + " bytes and " + n(kMostPanelLines) +
         " lines, each [WindowNN] section once, gauge positions from 0 to " + n(kLargestGaugeCoordinate_px) +
         " px and sizes from 0 to " + n(kLargestGaugeSide_px) + " px; scenario files up to " +
         n(kLargestScenarioBytes) + " bytes and " + n(kMostScenarioLines) +
         " lines, frame-period from 0.0001 to 10 s, jitter from 0 to " + n(kLargestJitter_s) + " s, at most " +
         n(kMostFramesPerRun) + " frames a run; settings files up to " + n(platform::kLargestProfileBytes) +
         " bytes and " + n(platform::kMostProfileLines) + " lines (a larger one is neither read nor written).\n";
}

} // namespace simhost
