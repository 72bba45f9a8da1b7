// mirl-art: draws every bitmap of module/bitmaps.def with cairo and writes them as the simulator's
// bitmap resources (host/bitmap_resource.h): .bmp files and the resource script that puts them into
// the Windows DLL, or the same bytes for the Linux module to carry; optionally also as PNG files.
//
//   mirl-art --rc DIR          DIR/bitmaps.rc and DIR/<id>.bmp, for windres
//   mirl-art --cpp FILE        the Linux module's embedded resources: FILE and FILE.bin beside it
//   mirl-art --png-dir DIR     every bitmap as drawn, DIR/<id>-<Name>.png
//   mirl-art --list            id, name, size and recipe of every bitmap
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/art/bitmap_table.h"
#include "tools/art/dib.h"
#include "tools/art/recipes.h"

namespace mirl::art {
namespace {

struct Drawn {
  const BitmapRow* row;
  std::vector<uint8_t> png;
  std::vector<uint8_t> dib;
};

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

const Recipe* RecipeFor(int32_t id) {
  for (const Recipe& r : Recipes()) {
    if (id >= r.first && id < r.first + r.pictures) return &r;
  }
  return nullptr;
}

// The two tables must agree: ids ascending and unique, every recipe picture an id of the table.
bool TablesAgree() {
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

bool DrawOne(const BitmapRow& row, Drawn& out) {
  const Recipe* recipe = RecipeFor(row.id);
  if (!recipe) recipe = &kPlaceholder;
  const cairo_format_t format = recipe->surface == Surface::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  cairo_surface_t* surface = cairo_image_surface_create(format, row.width, row.height);
  cairo_t* cr = cairo_create(surface);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  const Picture picture{
      .id = row.id, .width = row.width, .height = row.height, .index = row.id - recipe->first, .label = recipe->label};
  (recipe->draw ? recipe->draw : DrawPlaceholder)(cr, picture);
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  ok = ok && cairo_surface_write_to_png_stream(surface, AppendPng, &out.png) == CAIRO_STATUS_SUCCESS;
  if (ok) out.dib = EncodeDib(surface);
  cairo_surface_destroy(surface);
  if (!ok) std::fprintf(stderr, "mirl-art: drawing bitmap %d (%s) failed\n", row.id, row.name);
  return ok;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "mirl-art: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

// Written under a temporary name and renamed, so that a build never sees half a file.
bool WriteText(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  if (!WriteFile(temporary, std::vector<uint8_t>(text.begin(), text.end()))) return false;
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::fprintf(stderr, "mirl-art: cannot write %s: %s\n", path.c_str(), error.message().c_str());
  return !error;
}

// A path as a resource script or an assembler directive quotes it.
std::string Quoted(const std::filesystem::path& path) {
  std::string text;
  for (const char c : std::filesystem::absolute(path).generic_string()) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return '"' + text + '"';
}

bool WriteRc(const std::string& dir, const std::vector<Drawn>& drawn) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::string rc = "// Written by mirl-art from module/bitmaps.def: every picture as a bitmap resource with its id.\n";
  for (const Drawn& d : drawn) {
    const std::filesystem::path file = std::filesystem::path(dir) / (std::to_string(d.row->id) + ".bmp");
    if (!WriteFile(file.string(), BmpFile(d.dib))) return false;
    rc += std::to_string(d.row->id) + " BITMAP " + Quoted(file) + "\n";
  }
  return WriteText((std::filesystem::path(dir) / "bitmaps.rc").string(), rc);
}

// The resources' bytes one after the other in FILE.bin, each at a 4-byte boundary, taken into the
// object file as they are; FILE holds where each one starts.
bool WriteCpp(const std::string& path, const std::vector<Drawn>& drawn) {
  constexpr std::size_t kAlignment = 4;
  std::vector<uint8_t> blob;
  std::string index;
  for (const Drawn& d : drawn) {
    index += "    {.id = " + std::to_string(d.row->id) + ", .offset = " + std::to_string(blob.size()) +
             ", .size = " + std::to_string(d.dib.size()) + "},\n";
    blob.insert(blob.end(), d.dib.begin(), d.dib.end());
    blob.resize((blob.size() + kAlignment - 1) / kAlignment * kAlignment);
  }
  const std::string blob_path = path + ".bin";
  if (!WriteFile(blob_path, blob)) return false;
  // The directive sits in a C++ string: its quotes and backslashes are escaped once more.
  std::string incbin;
  for (const char c : Quoted(blob_path)) {
    if (c == '"' || c == '\\') incbin += '\\';
    incbin += c;
  }
  const std::string cpp =
      "// Written by mirl-art from module/bitmaps.def: the module's bitmap resources.\n"
      "#include \"module/bitmap_resources.h\"\n\n"
      "__asm__(\".section .rodata\\n.balign 4\\n.globl mirl_bitmap_bytes\\n.hidden mirl_bitmap_bytes\\n"
      "mirl_bitmap_bytes:\\n.incbin " +
      incbin +
      "\\n.previous\\n\");\n"
      "extern \"C\" const uint8_t mirl_bitmap_bytes[];\n\n"
      "namespace mirl::resources {\n\n"
      "const uint8_t* const kBitmapBytes = mirl_bitmap_bytes;\n"
      "const EmbeddedBitmap kBitmapIndex[] = {\n" +
      index + "};\nconst int32_t kBitmapCount = " + std::to_string(drawn.size()) +
      ";\n\n} // namespace mirl::resources\n";
  return WriteText(path, cpp);
}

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
    std::printf("%d\t%s\t%dx%d\t%s\t%s\n", row.id, row.name, row.width, row.height, recipe ? "drawn" : "placeholder",
                row.what);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: mirl-art [--rc DIR] [--cpp FILE] [--png-dir DIR] [--list]\n");
  return 2;
}

} // namespace
} // namespace mirl::art

int main(int argc, char** argv) {
  using namespace mirl::art;
  std::string cpp_path, png_dir, rc_dir;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--cpp") == 0 && has_value) {
      cpp_path = argv[++i];
    } else if (std::strcmp(argv[i], "--rc") == 0 && has_value) {
      rc_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--png-dir") == 0 && has_value) {
      png_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--list") == 0) {
      list = true;
    } else {
      return Usage();
    }
  }
  if (cpp_path.empty() && png_dir.empty() && rc_dir.empty() && !list) return Usage();
  if (!TablesAgree()) return 1;
  if (list) List();
  if (cpp_path.empty() && png_dir.empty() && rc_dir.empty()) return 0;

  std::vector<Drawn> drawn;
  drawn.reserve(std::size(kBitmapRows));
  for (const BitmapRow& row : kBitmapRows) {
    drawn.push_back({.row = &row, .png = {}});
    if (!DrawOne(row, drawn.back())) return 1;
  }
  if (!png_dir.empty() && !WritePngs(png_dir, drawn)) return 1;
  if (!cpp_path.empty() && !WriteCpp(cpp_path, drawn)) return 1;
  if (!rc_dir.empty() && !WriteRc(rc_dir, drawn)) return 1;
  return 0;
}
