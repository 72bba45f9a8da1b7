// The cockpit's fonts as the installed families that stand in for them, and the module's texts as
// characters: buffers hold UTF-8 where the source wrote it, and single Windows-1252 bytes elsewhere
// (the degree sign 0xB0), so each character is decoded either way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simhost::render {

// "Quartz" -> "DSEG7 Classic", "Lucida Console" and "Zedoz Ireru" -> "DejaVu Sans Mono",
// "Courier New" -> "Liberation Mono", "Tahoma" -> "DejaVu Sans"; any other name -> "DejaVu Sans Mono".
// Names compare without regard to case.
const char* InstalledFamily(std::string_view cockpit_font);

// The text's characters, each as UTF-8.
std::vector<std::string> Characters(std::string_view bytes);
std::string ToUtf8(std::string_view bytes);
// The same appended to `out`, which allocates nothing once `out` is large enough.
void AppendUtf8(std::string& out, std::string_view bytes);

} // namespace simhost::render
