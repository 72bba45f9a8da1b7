// The bounds of what the host reads from files: each keeps a mistaken or hostile file (a device
// that never ends, a frame period of a microsecond over a day) from running for ever or filling
// memory, and each is refused in words that name it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace simhost {

inline constexpr std::size_t kLargestPanelBytes = 1 << 20;
inline constexpr int kMostPanelLines = 20000;
inline constexpr std::size_t kLargestScenarioBytes = 4 << 20;
inline constexpr int kMostScenarioLines = 100000;
// Gauge positions and sizes in a panel, in pixels; a size of 0 is the gauge's own.
inline constexpr int kLargestGaugeCoordinate_px = 4096;
inline constexpr int kLargestGaugeSide_px = 4096;
// A frame lasts its period, give or take the jitter, and one scenario run has at most so many.
inline constexpr double kShortestFramePeriod_s = 1e-4;
inline constexpr double kLongestFramePeriod_s = 10.0;
inline constexpr double kLargestJitter_s = 10.0;
inline constexpr double kMostFramesPerRun = 2e7;

// The whole of a file of at most `limit` bytes. Throws Error naming the file when it cannot be
// read, is a folder or is larger; `what` names its kind ("panel file").
std::string ReadLimitedFile(const std::filesystem::path& file, std::size_t limit, const std::string& what);

// The limits above and those of the settings file, as the help text states them.
std::string InputLimitsText();

} // namespace simhost
