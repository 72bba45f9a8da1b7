// One drawing pass of the navigation display's map between the two systems' builds: the Windows
// build draws it through the system's GDI, recording every call; the Linux build replays the same
// calls on our software rasteriser and compares the pictures pixel for pixel. Lines and ellipses
// must be the same everywhere; text may differ only inside the rectangles it was drawn in (our
// rasteriser leaves text to the host, and the systems' fonts differ).
//
//   mirl-gdi-pass draw FOLDER      the pass on a host surface: FOLDER/map/calls.txt and picture.ppm;
//                                  and a sheet of shapes beside it (FOLDER/shapes): every ellipse of
//                                  1 to 34 pixels each way, and lines to every point around a square
//   mirl-gdi-pass compare FOLDER   replays each calls.txt here and compares with its picture.ppm
//
// Exit status 0 when the pictures agree; otherwise what differs is printed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "displays/nd_map.h"
#include "module/shared_types.h"
#include "platform/gdi.h"
#include "tests/displays/nd_navaid.h"

namespace {

namespace fs = std::filesystem;
using namespace mirl::displays::nd;
using mirl::FlightPlanEntry;
using mirl::NavDataKind;
using mirl::NavDataRecord;
using mirl::TrafficRecord;
using nd_test::Navaid;

constexpr int32_t kWidth = 400, kHeight = 418; // the display at twice its design size
constexpr int32_t kRange_nm = 20;

// ---- the scene ----

struct Scene {
  MapInputs in;
  std::vector<NavDataRecord> navaids;
  std::vector<TrafficRecord> traffic;
  std::vector<FlightPlanEntry> plan;
  // MapData takes the addresses of these two, so the scene has to outlive the drawing pass.
  int32_t plan_count = 0, plan_loaded = 1;
};

// Every kind of navaid across and beyond the surface, traffic above, below and near, and a flight
// plan whose legs run in every direction: lines of every slope, circles of several sizes, labels.
Scene MakeScene() {
  Scene s;
  s.in.frame = MakeMapFrame(kWidth, kHeight, NdMapStyle::Rose, kRange_nm, 30.0);
  s.in.mode = NdMode::Nav;
  s.in.style = NdMapStyle::Rose;
  s.in.altitude_ft = 10000.0;
  // The digits 09 95 match the 109.95 given to the ILS entries below, with the leading 1 left out.
  s.in.nav1_frequency_bcd = 0x0995;
  // n runs on through both loops. With 12 columns a row and 5 kinds, each row starts two kinds
  // further on, so the kinds do not line up in columns.
  int n = 0;
  // 14 rows of 12 columns make 168 navaids. 0.4 degrees of latitude is 24 nautical miles, more
  // than kRange_nm, so some lie far out.
  for (double lat = -0.4; lat <= 0.4; lat += 0.061) {
    for (double lon = -0.4; lon <= 0.4; lon += 0.067, ++n) {
      const auto kind = static_cast<NavDataKind>(n % 5);
      s.navaids.push_back(
          Navaid(kind, n % 3 ? "ABCDE" : "NIZ", kind == NavDataKind::Ils ? "109.95" : "112.40", lat, lon, 45));
    }
  }
  for (int i = 0; i < 40; ++i) {
    TrafficRecord t{};
    t.identifier = static_cast<uint32_t>(i + 1);
    t.latitude_deg = static_cast<float>(-0.3 + i * 0.015);
    t.longitude_deg = static_cast<float>(0.3 - i * 0.014);
    // Altitudes climb from 9000 to 11067 ft and pass the scene's own 10000 between i = 18 (9954)
    // and i = 19 (10007).
    t.altitude_ft = static_cast<float>(9000 + i * 53);
    s.traffic.push_back(t);
  }
  for (int i = 0; i < 60; ++i) {
    FlightPlanEntry e{};
    // Points swing around 200, 209, the middle of the surface. With the small offsets x stays
    // within 30 to 388 and y within 43 to 359, so every point is on the 400 x 418 surface.
    e.x = 200 + static_cast<int32_t>(170 * std::cos(i * 0.37)) + (i % 7) * 3;
    e.y = 209 + static_cast<int32_t>(150 * std::sin(i * 0.53)) - (i % 5) * 4;
    std::snprintf(e.identifier, sizeof e.identifier, "W%02d", i);
    s.plan.push_back(e);
  }
  s.plan_count = static_cast<int32_t>(s.plan.size());
  return s;
}

// ---- the recording ----

const DrawingObjects* recordedObjects = nullptr;
// The recording functions have no argument to spare for a context, so they reach the log and the
// object names through these two pointers. Both point at locals of Draw and must be set again
// before each recorded pass.
std::ostringstream* record = nullptr;

// Both directions use this list: NameOf writes "stock" and the number, and CompareOne looks the
// number up again. A stock object missing here is recorded as "unknown" and fails the comparison.
constexpr int32_t kStock[] = {platform::WHITE_BRUSH, platform::BLACK_BRUSH, platform::NULL_BRUSH,
                              platform::WHITE_PEN,   platform::BLACK_PEN,   platform::NULL_PEN};

// Handle values mean nothing in another process, so the log holds names instead. The names must
// match the table in CompareOne; a new drawing object needs an entry in both.
std::string NameOf(platform::HGDIOBJ object) {
  const DrawingObjects& o = *recordedObjects;
  const std::pair<platform::HGDIOBJ, const char*> named[] = {
      {o.green, "green"}, {o.magenta, "magenta"},       {o.white_dotted, "white_dotted"}, {o.yellow, "yellow"},
      {o.grey, "grey"},   {o.label_font, "label_font"}, {o.navaid_font, "navaid_font"},
  };
  for (const auto& [handle, name] : named) {
    if (handle == object) return name;
  }
  for (int32_t stock : kStock) {
    if (platform::GetStockObject(stock) == object) return "stock" + std::to_string(stock);
  }
  return "unknown";
}

// Writes the name first, then passes the call on and returns the previously selected object, so
// the drawing code can restore it as usual. Such a restoring call is recorded too.
platform::HGDIOBJ SelectRecorded(platform::HDC dc, platform::HGDIOBJ object) {
  *record << "select " << NameOf(object) << "\n";
  return platform::SelectObject(dc, object);
}
// The previous position goes back to the caller but is not recorded; the replay has no use for it.
platform::BOOL MoveRecorded(platform::HDC dc, int32_t x, int32_t y, platform::POINT* previous) {
  *record << "move " << x << " " << y << "\n";
  return platform::MoveToEx(dc, x, y, previous);
}
platform::BOOL LineRecorded(platform::HDC dc, int32_t x, int32_t y) {
  *record << "line " << x << " " << y << "\n";
  return platform::LineTo(dc, x, y);
}
platform::BOOL RectangleRecorded(platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) {
  *record << "rectangle " << l << " " << t << " " << r << " " << b << "\n";
  return platform::Rectangle(dc, l, t, r, b);
}
platform::BOOL EllipseRecorded(platform::HDC dc, int32_t l, int32_t t, int32_t r, int32_t b) {
  *record << "ellipse " << l << " " << t << " " << r << " " << b << "\n";
  return platform::Ellipse(dc, l, t, r, b);
}
int32_t TextRecorded(platform::HDC dc, const char* text, int32_t count, platform::RECT* rect, platform::UINT format) {
  // A negative count means the text ends at its NUL, as DrawTextA defines it. The rectangle is
  // logged before the real call, which can change it for some formats.
  const std::string s = count < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(count));
  *record << "text " << rect->left << " " << rect->top << " " << rect->right << " " << rect->bottom << " " << format
          << " " << s.size();
  // Bytes go out as numbers, so spaces and line breaks in a label cannot split the record: "NIZ"
  // becomes 3 78 73 90, length first. Unsigned char keeps bytes above 127 positive.
  for (unsigned char c : s) *record << " " << static_cast<int>(c);
  *record << "\n";
  return platform::DrawTextA(dc, text, count, rect, format);
}
platform::COLORREF TextColourRecorded(platform::HDC dc, platform::COLORREF colour) {
  *record << "textcolour " << colour << "\n";
  return platform::SetTextColor(dc, colour);
}
int32_t BackgroundRecorded(platform::HDC dc, int32_t mode) {
  *record << "bkmode " << mode << "\n";
  return platform::SetBkMode(dc, mode);
}

// Fetching a stock object draws nothing, so that call goes straight through; it shows up in the
// log once it is selected.
const DrawingCalls kRecordingCalls{
    .select_object = SelectRecorded,
    .stock_object = platform::GetStockObject,
    .move_to = MoveRecorded,
    .line_to = LineRecorded,
    .rectangle = RectangleRecorded,
    .ellipse = EllipseRecorded,
    .draw_text = TextRecorded,
    .text_colour = TextColourRecorded,
    .background_mode = BackgroundRecorded,
};

// ---- pictures ----

struct Picture {
  int32_t width = 0, height = 0;
  // Row after row without padding: pixel x, y is at y * width + x.
  std::vector<uint32_t> pixels; // 0x00RRGGBB
};

// Copies the surface's pixels, dropping any padding between rows. It must run before DeleteDC,
// because the bits belong to the surface. Stride counts pixels, not bytes, since it is added to a
// uint32_t pointer.
Picture Take(platform::HDC dc) {
  Picture p;
  int32_t stride = 0;
  const uint32_t* bits = platform::SurfacePixels(dc, &p.width, &p.height, &stride);
  if (bits == nullptr) return {};
  for (int32_t y = 0; y < p.height; ++y)
    p.pixels.insert(p.pixels.end(), bits + y * stride, bits + y * stride + p.width);
  return p;
}

bool WritePpm(const fs::path& file, const Picture& p) {
  // Binary mode matters on Windows, where text mode would turn each pixel byte of value 10 into
  // two bytes.
  std::ofstream out(file, std::ios::binary);
  out << "P6\n" << p.width << " " << p.height << "\n255\n";
  for (uint32_t v : p.pixels) {
    // Red, green, blue from the high end down: 0x00FF8000 is written as FF 80 00. The top byte is
    // dropped.
    const char rgb[3] = {static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    out.write(rgb, 3);
  }
  return static_cast<bool>(out);
}

// Accepts the form WritePpm produces, with sides from 1 to 8192. The limit keeps a damaged header
// from asking for a huge allocation.
bool ReadPpm(const fs::path& file, Picture& p) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int max = 0;
  if (!(in >> magic >> p.width >> p.height >> max) || magic != "P6" || max != 255 || p.width <= 0 || p.height <= 0 ||
      p.width > 8192 || p.height > 8192)
    return false;
  // Skips the single line break after 255. Left in place, it would be read as the first red value
  // and shift every colour by one byte.
  in.get();
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  for (uint32_t& v : p.pixels) {
    unsigned char rgb[3];
    // A file that ends early is refused rather than filled up with black.
    if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
    v = static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
  }
  return true;
}

// ---- the two modes ----

bool Save(const fs::path& folder, const std::ostringstream& calls, const Picture& picture) {
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement. Binary mode keeps plain line feeds,
  // so the Linux build's getline finds no carriage return at the end of a record.
  std::ofstream(folder / "calls.txt", std::ios::binary) << calls.str();
  if (WritePpm(folder / "picture.ppm", picture)) return true;
  std::fprintf(stderr, "gdi pass: cannot write %s\n", (folder / "picture.ppm").string().c_str());
  return false;
}

// A shape starts 2 pixels into its cell and is at most 34 across, so it ends by 36 of 40 and never
// touches its neighbour.
constexpr int32_t kLargestShape = 34, kShapeCell = 40;
constexpr int32_t kSheetSide = kLargestShape * kShapeCell;

// Every ellipse size the map could ask for and more, and lines from one point to every point
// around a square: every slope, every octant, every halfway pixel.
void DrawShapes(const DrawingCalls& k, platform::HDC dc) {
  k.select_object(dc, k.stock_object(platform::WHITE_PEN));
  // With no fill only the outline is drawn, so a wrong outline pixel cannot hide in a filled
  // shape.
  k.select_object(dc, k.stock_object(platform::NULL_BRUSH));
  for (int32_t h = 1; h <= kLargestShape; ++h) {
    for (int32_t w = 1; w <= kLargestShape; ++w) {
      // Width grows by column and height by row: w = 34, h = 1 gives x = 1322 and y = 2, with the
      // right edge at 1356 on a sheet of 1360.
      const int32_t x = (w - 1) * kShapeCell + 2, y = (h - 1) * kShapeCell + 2;
      k.ellipse(dc, x, y, x + w, y + h);
    }
  }
  constexpr int32_t kHalf = 37; // around a square of 2 x 37 + 1 points a side
  const int32_t cx = kSheetSide / 2 + 3, cy = kSheetSide / 2 - 5;
  for (int32_t i = -kHalf; i <= kHalf; ++i) {
    // The four ends walk the top, right, bottom and left sides at once, clockwise. 75 values of i
    // give 300 lines to 296 different points, as each corner is reached from two sides.
    const platform::POINT ends[] = {
        {cx + i, cy - kHalf}, {cx + kHalf, cy + i}, {cx - i, cy + kHalf}, {cx - kHalf, cy - i}};
    for (const platform::POINT& end : ends) {
      // LineTo leaves the current position at its end point, so each line needs its own move back
      // to the centre.
      k.move_to(dc, cx, cy, nullptr);
      k.line_to(dc, end.x, end.y);
    }
  }
}

int Draw(const fs::path& folder) {
  {
    platform::HDC sheet = platform::CreateSurfaceDC(kSheetSide, kSheetSide);
    if (sheet == nullptr) {
      std::fprintf(stderr, "gdi pass: no surface\n");
      return 1;
    }
    // All handles are null here, because the sheet uses stock objects only. NameOf finds no match
    // among the named ones and goes on to the stock list.
    DrawingObjects none{};
    std::ostringstream calls;
    recordedObjects = &none;
    record = &calls;
    DrawShapes(kRecordingCalls, sheet);
    const Picture picture = Take(sheet);
    platform::DeleteDC(sheet);
    if (!Save(folder / "shapes", calls, picture)) return 1;
  }
  Scene scene = MakeScene();
  platform::HDC dc = platform::CreateSurfaceDC(kWidth, kHeight);
  if (dc == nullptr) {
    std::fprintf(stderr, "gdi pass: no surface\n");
    return 1;
  }
  DrawingObjects objects = CreateDrawingObjects();
  std::ostringstream calls;
  // The log and objects of the shapes pass went out of scope with the block above, so both
  // pointers are set anew before DrawMapPass calls anything.
  recordedObjects = &objects;
  record = &calls;
  const Canvas canvas{.calls = &kRecordingCalls, .dc = dc, .objects = &objects, .cull = true};
  const MapData data{.gps_block = nullptr,
                     .plan = {.entries = scene.plan, .count = &scene.plan_count, .loaded = &scene.plan_loaded},
                     .traffic = scene.traffic,
                     .traffic_count = static_cast<int32_t>(scene.traffic.size()),
                     .navaids = scene.navaids,
                     .navaid_count = static_cast<int32_t>(scene.navaids.size())};
  DrawMapPass(canvas, scene.in, data);
  const Picture picture = Take(dc);
  // The picture is taken first, then the surface goes, and the objects last: GDI does not delete a
  // pen or brush that is still selected into a device context.
  platform::DeleteDC(dc);
  DeleteDrawingObjects(objects);
  if (!Save(folder / "map", calls, picture)) return 1;
  std::printf("gdi pass: drew %s\n", folder.string().c_str());
  return 0;
}

// A text rectangle from the log, with right and bottom exclusive as in a GDI RECT.
struct Box {
  int32_t left, top, right, bottom;
};

// `texts`: the pass must have drawn text (the map does; the sheet of shapes does not).
int CompareOne(const fs::path& folder, bool texts) {
  Picture theirs;
  if (!ReadPpm(folder / "picture.ppm", theirs)) {
    std::fprintf(stderr, "gdi pass: no picture at %s\n", (folder / "picture.ppm").string().c_str());
    return 1;
  }
  std::ifstream in(folder / "calls.txt", std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "gdi pass: no calls at %s\n", (folder / "calls.txt").string().c_str());
    return 1;
  }
  // The surface takes its size from the saved picture, so one index addresses the same pixel in
  // both.
  platform::HDC dc = platform::CreateSurfaceDC(theirs.width, theirs.height);
  DrawingObjects objects = CreateDrawingObjects();
  recordedObjects = &objects;
  std::vector<Box> text_boxes;
  int lines = 0, ellipses = 0, rectangles = 0, unknown = 0;
  std::string line;
  // One call per line: the first word names it and the rest are its numbers, in the order the
  // recording functions wrote them.
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string call;
    words >> call;
    if (call == "select") {
      std::string name;
      words >> name;
      // Stays null when the name is in neither list, "unknown" included. The call is then counted,
      // and any such count fails the comparison.
      platform::HGDIOBJ object = nullptr;
      for (int32_t stock : kStock) {
        if (name == "stock" + std::to_string(stock)) object = platform::GetStockObject(stock);
      }
      const std::pair<const char*, platform::HGDIOBJ> named[] = {
          {"green", objects.green},
          {"magenta", objects.magenta},
          {"white_dotted", objects.white_dotted},
          {"yellow", objects.yellow},
          {"grey", objects.grey},
          {"label_font", objects.label_font},
          {"navaid_font", objects.navaid_font},
      };
      for (const auto& [n, handle] : named) {
        if (name == n) object = handle;
      }
      if (object == nullptr)
        ++unknown;
      else
        platform::SelectObject(dc, object);
    } else if (call == "move") {
      int32_t x = 0, y = 0;
      words >> x >> y;
      platform::MoveToEx(dc, x, y, nullptr);
    } else if (call == "line") {
      int32_t x = 0, y = 0;
      words >> x >> y;
      platform::LineTo(dc, x, y);
      ++lines;
    } else if (call == "rectangle" || call == "ellipse") {
      int32_t l = 0, t = 0, r = 0, b = 0;
      words >> l >> t >> r >> b;
      if (call == "rectangle") {
        platform::Rectangle(dc, l, t, r, b);
        ++rectangles;
      } else {
        platform::Ellipse(dc, l, t, r, b);
        ++ellipses;
      }
    } else if (call == "text") {
      Box b{};
      words >> b.left >> b.top >> b.right >> b.bottom;
      text_boxes.push_back(b); // drawn by the host's text rasteriser, which this comparison leaves out
    } else if (call == "textcolour") {
      platform::COLORREF c = 0;
      words >> c;
      platform::SetTextColor(dc, c);
    } else if (call == "bkmode") {
      int32_t m = 0;
      words >> m;
      platform::SetBkMode(dc, m);
    } else if (!call.empty()) {
      // A call name with no branch above counts as a failure, so a newly recorded call needs a
      // branch here. Blank lines are ignored.
      ++unknown;
    }
  }
  const Picture ours = Take(dc);
  platform::DeleteDC(dc);
  DeleteDrawingObjects(objects);
  WritePpm(folder / "ours.ppm", ours); // to look at beside theirs when they differ

  // Half-open test: a box from 10 to 20 covers x = 10 to 19. A linear search is enough, as it runs
  // only for pixels that differ.
  const auto in_text = [&](int32_t x, int32_t y) {
    for (const Box& b : text_boxes) {
      if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    }
    return false;
  };
  long outside = 0, inside = 0, lit = 0;
  int shown = 0;
  for (int32_t y = 0; y < ours.height; ++y) {
    for (int32_t x = 0; x < ours.width; ++x) {
      const std::size_t i =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(ours.width) + static_cast<std::size_t>(x);
      // Only reported, to show that the picture is not blank; it does not affect the result.
      lit += ours.pixels[i] != 0;
      if (ours.pixels[i] == theirs.pixels[i]) continue;
      if (in_text(x, y)) {
        // Whatever else is drawn inside a text box, such as a line crossing a label, is excused
        // along with the text.
        ++inside;
        continue;
      }
      ++outside;
      // Prints the first 20 differences only; the totals still count them all.
      if (shown++ < 20)
        std::fprintf(stderr, "gdi pass: (%d, %d) is %06X through GDI, %06X through ours\n", x, y, theirs.pixels[i],
                     ours.pixels[i]);
    }
  }
  std::printf(
      "gdi pass: %d lines, %d ellipses, %d rectangles, %zu texts replayed on %dx%d; %ld pixels lit; "
      "%ld differ outside the text boxes, %ld inside them\n",
      lines, ellipses, rectangles, text_boxes.size(), ours.width, ours.height, lit, outside, inside);
  if (unknown > 0) std::fprintf(stderr, "gdi pass: %d calls could not be replayed\n", unknown);
  // Agreement alone is not enough, since an empty log would match an empty picture: lines and
  // ellipses must have been replayed. The last term wants text boxes when `texts` is true and none
  // when it is false. Differences inside boxes do not count.
  const bool ok = outside == 0 && unknown == 0 && lines > 0 && ellipses > 0 && text_boxes.empty() != texts;
  return ok ? 0 : 1;
}

int Compare(const fs::path& folder) {
  // Both folders are compared before the results are combined, so a failure in the map does not
  // hide one in the shapes.
  const int map = CompareOne(folder / "map", true);
  const int shapes = CompareOne(folder / "shapes", false);
  return map != 0 || shapes != 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string_view(argv[1]) != "draw" && std::string_view(argv[1]) != "compare")) {
    std::fprintf(stderr, "usage: %s draw|compare FOLDER\n", argv[0]);
    // 2 marks wrong usage, apart from the 1 of a failed pass or comparison.
    return 2;
  }
  const fs::path folder = fs::path(argv[2]).make_preferred();
  return std::string_view(argv[1]) == "draw" ? Draw(folder) : Compare(folder);
}
