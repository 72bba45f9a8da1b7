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
// Names compare without regard to case. This is the face of a text's cells and metrics.
const char* InstalledFamily(std::string_view cockpit_font);

// The installed family that draws one character (UTF-8) of a text in a cockpit font: "Quartz"
// draws its digits in DSEG7 Classic and its letters and signs in DSEG14 Classic; a character no
// face of the font has comes from DejaVu Sans Mono or DejaVu Sans. A character that no face has
// at all is noted (see MissingGlyphs) and drawn with the first face.
const char* FamilyFor(std::string_view cockpit_font, std::string_view character);
// Whether the installed family has a glyph for the character; answers are kept.
bool HasGlyph(const char* family, std::string_view character);
// The characters drawn so far that no face had, as `font "c"`, each once; and a fresh start.
std::vector<std::string> MissingGlyphs();
void ForgetMissingGlyphs();

// The text's characters, each as UTF-8.
std::vector<std::string> Characters(std::string_view bytes);
std::string ToUtf8(std::string_view bytes);
// The same appended to `out`, which allocates nothing once `out` is large enough.
void AppendUtf8(std::string& out, std::string_view bytes);

} // namespace simhost::render
