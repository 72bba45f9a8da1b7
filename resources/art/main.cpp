// mirl-art: draws every bitmap of resources/bitmaps.def with cairo and writes them as PNG bytes into a
// C++ source file that the module compiles in; optionally also as PNG files to look at.
//
//   mirl-art --cpp FILE        the module's embedded table
//   mirl-art --png-dir DIR     every bitmap as DIR/<id>-<Name>.png
//   mirl-art --list            id, name, size and recipe of every bitmap
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/art/bitmap_table.h"
#include "resources/art/recipes.h"

namespace mirl::art {
namespace {

// One finished bitmap. The row points into kBitmapRows rather than copying it, and png holds the
// complete encoded file, so both writers can work from the same drawing.
struct Drawn {
  const BitmapRow* row;
  std::vector<uint8_t> png;
};

// Cairo hands over the encoded PNG in pieces, so each call must append to what is already there.
// The closure is the vector that DrawOne passes along with this callback.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Looks for the recipe whose run of ids holds this one. The run is half open: first 200 with 6
// pictures covers 200 to 205, not 206. Null is a normal answer: DrawOne then uses kPlaceholder and
// List prints "placeholder".
const Recipe* RecipeFor(int32_t id) {
  for (const Recipe& r : Recipes()) {
    if (id >= r.first && id < r.first + r.pictures) return &r;
  }
  return nullptr;
}

// The two tables must agree: ids ascending and unique, every recipe picture an id of the table.
bool TablesAgree() {
  // Checking goes on after a mismatch, so one run reports them all. A bitmap without a recipe is
  // not a mismatch.
  bool ok = true;
  const BitmapRow* previous = nullptr;
  for (const BitmapRow& row : kBitmapRows) {
    if (previous && row.id <= previous->id) {
      std::fprintf(stderr, "mirl-art: bitmap %d (%s) is not above %d\n", row.id, row.name, previous->id);
      ok = false;
    }
    if (row.width <= 0 || row.height <= 0) {
      std::fprintf(stderr, "mirl-art: bitmap %d (%s) has no size\n", row.id, row.name);
      ok = false;
    }
    previous = &row;
  }
  // The lowest id the next recipe may start at. After a recipe with first 200 and 6 pictures it is
  // 206, so a following first of 205 is reported, while 206 or a gap beyond it passes.
  int32_t next_free = 0;
  for (const Recipe& r : Recipes()) {
    if (r.first < next_free) {
      std::fprintf(stderr, "mirl-art: recipe for %d overlaps or is out of order\n", r.first);
      ok = false;
    }
    next_free = r.first + r.pictures;
    for (int32_t id = r.first; id < r.first + r.pictures; ++id) {
      if (!FindRow(id)) {
        std::fprintf(stderr, "mirl-art: recipe draws %d, which the bitmap table does not have\n", id);
        ok = false;
      }
    }
  }
  return ok;
}

bool DrawOne(const BitmapRow& row, std::vector<uint8_t>& png) {
  const Recipe* recipe = RecipeFor(row.id);
  if (!recipe) recipe = &kPlaceholder;
  // RGB24 carries no alpha, so an opaque picture has no transparency in its PNG; the others keep
  // theirs through ARGB32.
  const cairo_format_t format = recipe->surface == Surface::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  cairo_surface_t* surface = cairo_image_surface_create(format, row.width, row.height);
  cairo_t* cr = cairo_create(surface);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, options);
  // The context keeps its own copy of the options, so they can be released before any text is
  // drawn.
  cairo_font_options_destroy(options);
  // The index counts from the recipe's first id, which lets one draw function serve a whole run:
  // with first 200, bitmap 203 gets index 3.
  const Picture picture{.id = row.id, .width = row.width, .height = row.height, .index = row.id - recipe->first,
                        .label = recipe->label};
  (recipe->draw ? recipe->draw : DrawPlaceholder)(cr, picture);
  // A cairo context keeps its first error and ignores later drawing, so this one check covers the
  // surface's creation and everything the recipe drew. It must come before the context is
  // destroyed.
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  ok = ok && cairo_surface_write_to_png_stream(surface, AppendPng, &png) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "mirl-art: drawing bitmap %d (%s) failed\n", row.id, row.name);
  return ok;
}

bool WriteCpp(const std::string& path, const std::vector<Drawn>& drawn) {
  // The text goes to a temporary file that replaces the target only once complete, so a failed
  // write leaves an earlier table as it was.
  const std::string temporary = path + ".tmp";
  std::ofstream out(temporary, std::ios::binary);
  out << "// Written by mirl-art from resources/bitmaps.def: the module's pictures as PNG bytes.\n"
         "#include \"resources/bitmap_resources.h\"\n\nnamespace mirl::resources {\nnamespace {\n\n";
  constexpr int kBytesPerLine = 40;
  for (const Drawn& d : drawn) {
    out << "const uint8_t kPng" << d.row->id << "[] = {";
    for (std::size_t i = 0; i < d.png.size(); ++i) {
      if (i % kBytesPerLine == 0) out << "\n";
      // Without the cast the stream would print a uint8_t as a character instead of a number.
      out << static_cast<unsigned>(d.png[i]) << ',';
    }
    out << "\n};\n";
  }
  out << "\n} // namespace\n\nconst host::BitmapResource kBitmapTable[] = {\n";
  for (const Drawn& d : drawn) {
    out << "    {.id = " << d.row->id << ", .width = " << d.row->width << ", .height = " << d.row->height
        << ", .png = kPng" << d.row->id << ", .png_size = sizeof kPng" << d.row->id << "},\n";
  }
  out << "};\nconst int32_t kBitmapCount = " << drawn.size() << ";\n\n} // namespace mirl::resources\n";
  // Closing flushes the buffer, so the check below also catches errors that only show on the last
  // write, such as a full disk.
  out.close();
  if (!out) {
    std::fprintf(stderr, "mirl-art: cannot write %s\n", temporary.c_str());
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::fprintf(stderr, "mirl-art: cannot write %s: %s\n", path.c_str(), error.message().c_str());
  return !error;
}

// Stops at the first file that cannot be written; those already written stay.
bool WritePngs(const std::string& dir, const std::vector<Drawn>& drawn) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (const Drawn& d : drawn) {
    const std::string file = dir + "/" + std::to_string(d.row->id) + "-" + d.row->name + ".png";
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(d.png.data()), static_cast<std::streamsize>(d.png.size()));
    if (!out) {
      std::fprintf(stderr, "mirl-art: cannot write %s\n", file.c_str());
      return false;
    }
  }
  return true;
}

void List() {
  for (const BitmapRow& row : kBitmapRows) {
    const Recipe* recipe = RecipeFor(row.id);
    std::printf("%d\t%s\t%dx%d\t%s\t%s\n", row.id, row.name, row.width, row.height,
                recipe ? "drawn" : "placeholder", row.what);
  }
}

// Returns 2 for main to pass on as the exit code, distinct from the 1 for a failed check, drawing
// or write.
int Usage() {
  std::fprintf(stderr, "usage: mirl-art [--cpp FILE] [--png-dir DIR] [--list]\n");
  return 2;
}

} // namespace
} // namespace mirl::art

int main(int argc, char** argv) {
  using namespace mirl::art;
  std::string cpp_path, png_dir;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but comes last matches no branch below and ends in the usage
    // message.
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--cpp") == 0 && has_value) {
      cpp_path = argv[++i];
    } else if (std::strcmp(argv[i], "--png-dir") == 0 && has_value) {
      png_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--list") == 0) {
      list = true;
    } else {
      return Usage();
    }
  }
  if (cpp_path.empty() && png_dir.empty() && !list) return Usage();
  if (!TablesAgree()) return 1;
  if (list) List();
  // A run with only --list ends here, before anything is drawn.
  if (cpp_path.empty() && png_dir.empty()) return 0;

  std::vector<Drawn> drawn;
  drawn.reserve(std::size(kBitmapRows));
  // All bitmaps are drawn before the first file is written, so a failed drawing leaves no partial
  // output.
  for (const BitmapRow& row : kBitmapRows) {
    drawn.push_back({.row = &row, .png = {}});
    if (!DrawOne(row, drawn.back().png)) return 1;
  }
  if (!png_dir.empty() && !WritePngs(png_dir, drawn)) return 1;
  if (!cpp_path.empty() && !WriteCpp(cpp_path, drawn)) return 1;
  return 0;
}
