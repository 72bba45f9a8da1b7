// The moving map: frame, projection, the flight-plan copy and the drawn overlays.
#include "displays/nd_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "displays/nd_geometry.h"
#include "host/gps_data.h"
#include "module/great_circle.h"
#include "module/numeric.h"
#include "module/palette.h"

namespace mirl::displays::nd {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
// A minute of arc on a great circle is one nautical mile, and half a turn has 180 * 60 = 10800
// minutes.
constexpr double kNmPerRad = 10800.0 / std::numbers::pi;
// Text in a rectangle: centred across, from the rectangle's top.
constexpr platform::UINT kLabelFormat = platform::DT_CENTER | platform::DT_VCENTER;
// Projected places stay well inside the drawing calls' whole numbers, so that every symbol's
// coordinates can be computed without overflow. No surface the platform makes comes near it.
constexpr double kPlaceLimit = 1 << 24;

int32_t Trunc(double v) { return TruncateToInt(v); }

// trunc(v) in whole degrees, brought within one turn: the same direction, for any reading, and an
// integer that a course can be taken from without overflow.
int32_t WholeDegreesWithinTurn(double v) { return Trunc(std::fmod(FiniteReading(v), 360.0)); }

// The offset is truncated before the centre is added, so it rounds towards the centre on both
// sides: centre 200 and offset -3.7 give 197, not 196. A NaN offset counts as 0 and lands on the
// centre; an infinite one stops at the limit.
int32_t Place(int32_t centre, double offset) {
  return Trunc(std::clamp(static_cast<double>(centre) + std::trunc(std::isnan(offset) ? 0.0 : offset), -kPlaceLimit,
                          kPlaceLimit));
}

// The pixels an item covers, to leave out items wholly off the surface.
struct Box {
  int32_t left, top, right, bottom; // right and bottom excluded
  // Only grows the box. A label of no length still stretches it to the label's corner, which can
  // keep an item but never drops one.
  void Add(int32_t l, int32_t t, int32_t r, int32_t b) {
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

// With culling off everything counts as visible. As right and bottom are excluded, a box whose
// right is 0 ends at column -1 and is off the surface, as is one whose left equals the width.
bool Visible(const Canvas& c, const MapFrame& f, const Box& b) {
  return !c.cull || (b.right > 0 && b.bottom > 0 && b.left < f.width && b.top < f.height);
}

// The pen's colour as the pixels hold it: 0x00RRGGBB.
uint32_t PixelOf(platform::COLORREF c) { return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu); }

// A call that draws through the system: pixels written here later must wait until it has finished.
void SystemDraws(const Canvas& c) {
  if (c.lines != nullptr) c.lines->system_drew = true;
}

// The pen goes into the device context even while lines are written directly, because ellipses,
// rectangles and the lines LineTo hands to the system still draw with it. A pen that is not solid
// must be passed as such, or LineTo would draw it unbroken.
void SelectPen(const Canvas& c, platform::HPEN pen, platform::COLORREF colour, bool solid) {
  c.calls->select_object(c.dc, pen);
  if (c.lines != nullptr) {
    c.lines->solid = solid;
    c.lines->ink = PixelOf(colour);
  }
}

// While direct lines are on, the move is only remembered, and the device context hears of it when
// a system line needs it. A symbol drawn wholly in pixels thus makes no system call for its moves.
void MoveTo(const Canvas& c, int32_t x, int32_t y) {
  DirectLines* d = c.lines;
  if (d == nullptr || !d->on) {
    c.calls->move_to(c.dc, x, y, nullptr);
    return;
  }
  d->x = x;
  d->y = y;
  d->position_owed = true;
}

// Gives the device context the position the direct lines left, before a call that starts from it.
void HandOverPosition(const Canvas& c) {
  DirectLines* d = c.lines;
  if (d == nullptr || !d->position_owed) return;
  c.calls->move_to(c.dc, d->x, d->y, nullptr);
  d->position_owed = false;
}

// Tries the pixels first and falls back to the system's line when the pen is not solid, direct
// lines are off, or SolidLineInside returns false. Either way the current position ends at x, y,
// so the two kinds of line can follow each other within one symbol.
void LineTo(const Canvas& c, int32_t x, int32_t y) {
  DirectLines* d = c.lines;
  if (d != nullptr && d->on && d->solid) {
    // GDI may hold its calls back in a batch. Without the flush, an ellipse or text asked for
    // earlier could land on top of this line. One flush serves the whole run of direct lines up to
    // the next system call.
    if (d->system_drew) {
      platform::GdiFlush();
      d->system_drew = false;
    }
    if (platform::SolidLineInside(d->pixels, d->ink, d->x, d->y, x, y)) {
      ++d->drawn;
      d->x = x;
      d->y = y;
      d->position_owed = true;
      return;
    }
  }
  // The system's line starts at the device context's own position, which may lag behind the
  // remembered one.
  HandOverPosition(c);
  c.calls->line_to(c.dc, x, y);
  // The device context now stands at x, y too, so the position is copied but not owed.
  if (d != nullptr) {
    d->x = x;
    d->y = y;
    SystemDraws(c);
  }
}

void Line(const Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MoveTo(c, x0, y0);
  LineTo(c, x1, y1);
}

// GDI's LineTo leaves out the end pixel, which the next line then draws as its start; the last
// line returns to the top so that the outline closes.
void Diamond(const Canvas& c, int32_t x, int32_t y, int32_t s) {
  MoveTo(c, x, y - s);
  LineTo(c, x + s, y);
  LineTo(c, x, y + s);
  LineTo(c, x - s, y);
  LineTo(c, x, y - s);
}

// GDI's Ellipse neither uses nor moves the current position, so an owed position can stay owed.
void Ellipse(const Canvas& c, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  c.calls->ellipse(c.dc, left, top, right, bottom);
  SystemDraws(c);
}

void Label(const Canvas& c, const char* text, int32_t length, platform::RECT rect) {
  if (c.labels != nullptr && DrawLabel(*c.labels, c.dc, text, length, rect)) return;
  c.calls->draw_text(c.dc, text, length, &rect, kLabelFormat);
  SystemDraws(c);
}

// Fonts for labels must be selected through here, and text colours through TextColour: the cache
// draws with what it was last told, not with what the device context holds.
void SelectFont(const Canvas& c, platform::HFONT font) {
  c.calls->select_object(c.dc, font);
  if (c.labels != nullptr) NoteLabelFont(*c.labels, font);
}

void TextColour(const Canvas& c, platform::COLORREF colour) {
  c.calls->text_colour(c.dc, colour);
  if (c.labels != nullptr) NoteLabelColour(*c.labels, colour);
}

// Bounded by the field's size, so a text that fills its field without a terminator is not read
// past its end.
int32_t Length(const char* text, std::size_t capacity) { return static_cast<int32_t>(strnlen(text, capacity)); }

// Copied byte by byte, as nothing here guarantees that the host's fields are aligned for a direct
// read.
uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A fixed-point field of a GPS entry, in whole units.
double ReadFixedPoint(const uint8_t* p) {
  // The low word comes first and is unsigned; the high word carries the sign. A high word of -2
  // with a low word of a quarter of kFixedPointOne therefore reads as -1.75.
  const uint32_t low = ReadU32(p) & ~host::gps::kDroppedFractionBits;
  int32_t high;
  std::memcpy(&high, p + sizeof low, sizeof high);
  return (static_cast<double>(high) * host::gps::kFixedPointOne + static_cast<double>(low)) / host::gps::kFixedPointOne;
}

} // namespace

// The drawing functions reach these through Canvas::calls. GdiFlush, SurfacePixels and the making
// and deleting of pens and fonts do not go through the table.
const DrawingCalls kPlatformCalls = {
    .select_object = platform::SelectObject,
    .stock_object = platform::GetStockObject,
    .move_to = platform::MoveToEx,
    .line_to = platform::LineTo,
    .rectangle = platform::Rectangle,
    .ellipse = platform::Ellipse,
    .draw_text = platform::DrawTextA,
    .text_colour = platform::SetTextColor,
    .background_mode = platform::SetBkMode,
};

// The caller owns the handles and gives them back through DeleteDrawingObjects. The white solid
// pen is not among them: it is a stock object, fetched where it is needed.
DrawingObjects CreateDrawingObjects() {
  const auto font = [](int32_t height, const char* face) {
    return platform::CreateFontA(height, 0, 0, 0, platform::FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face);
  };
  return {
      .green = platform::CreatePen(platform::PS_SOLID, 1, colour::Green),
      .magenta = platform::CreatePen(platform::PS_SOLID, 1, colour::Magenta),
      .white_dotted = platform::CreatePen(platform::PS_DOT, 1, colour::White),
      .yellow = platform::CreatePen(platform::PS_SOLID, 1, colour::Yellow),
      .grey = platform::CreatePen(platform::PS_SOLID, 1, colour::Grey),
      .label_font = font(kLabelFontHeight, kLabelFace),
      .navaid_font = font(kNavaidFontHeight, kNavaidFace),
  };
}

// Null handles are skipped and the struct is emptied, so a second call deletes nothing. GDI does
// not delete a pen still selected into a device context, and DrawMapPass leaves its last one
// selected.
void DeleteDrawingObjects(DrawingObjects& objects) {
  for (platform::HGDIOBJ o : {objects.green, objects.magenta, objects.white_dotted, objects.yellow, objects.grey,
                              objects.label_font, objects.navaid_font}) {
    if (o != nullptr) platform::DeleteObject(o);
  }
  objects = {};
}

MapFrame MakeMapFrame(int32_t width, int32_t height, NdMapStyle style, int32_t range_nm, double true_heading_deg) {
  MapFrame f;
  f.width = width;
  f.height = height;
  f.sx = static_cast<double>(width) / kMapWidth;
  f.sy = static_cast<double>(height) / kMapHeight;
  // Symbols take their size from the width alone, so they keep equal arms on a surface stretched
  // in one direction.
  f.s = Trunc(kSymbolSize * f.sx);
  // Every style but Arc, Plan included, takes the rose's centre and radius.
  const bool arc = style == NdMapStyle::Arc;
  const double radius = arc ? kArcRadius : kRoseRadius;
  f.rx = Trunc(radius * f.sx);
  f.ry = Trunc(radius * f.sy);
  f.cx = Trunc((arc ? kArcCentreX : kRoseCentreX) * f.sx);
  f.cy = Trunc((arc ? kArcCentreY : kRoseCentreY) * f.sy);
  // A range the knob cannot give draws everything at the centre rather than dividing by nothing.
  f.ppx = range_nm > 0 ? f.rx / static_cast<double>(range_nm) : 0.0;
  // Pixels per nautical mile, set so that a point at the chosen range falls on the ring: a radius
  // of 200 pixels at 40 nm gives 5.
  f.ppy = range_nm > 0 ? f.ry / static_cast<double>(range_nm) : 0.0;
  f.heading_rad = std::isfinite(true_heading_deg) ? true_heading_deg * kRadPerDeg : 0.0;
  return f;
}

// The degrees are kept beside their sines and cosines so that TrigOfNavaid can tell whether a
// stored result still belongs to a place.
PointTrig TrigOf(Position p) {
  const double lat = p.latitude_deg * kRadPerDeg, lon = p.longitude_deg * kRadPerDeg;
  return {.latitude_deg = p.latitude_deg,
          .longitude_deg = p.longitude_deg,
          .sin_lat = std::sin(lat),
          .cos_lat = std::cos(lat),
          .sin_lon = std::sin(lon),
          .cos_lon = std::cos(lon)};
}

// Keeps a pointer to the frame, which must outlive the projector. The trigonometry of the origin
// and of the turn is done once here, so each point costs only its own.
Projector::Projector(const MapFrame& f, Position from, Orientation orientation) : frame_(&f) {
  const PointTrig t = TrigOf(from);
  sin_from_ = t.sin_lat;
  cos_from_ = t.cos_lat;
  sin_from_lon_ = t.sin_lon;
  cos_from_lon_ = t.cos_lon;
  const double turn = orientation == Orientation::HeadingUp ? f.heading_rad : 0.0;
  sin_turn_ = std::sin(turn);
  cos_turn_ = std::cos(turn);
}

// The great circle's terms as GreatCircle takes them, the longitude difference's sine and cosine
// from those of the two longitudes; the course's sine and cosine straight from its two arms rather
// than through its angle.
MapPoint Projector::Of(const PointTrig& to) const {
  const MapFrame& f = *frame_;
  const double sin_to = to.sin_lat, cos_to = to.cos_lat;
  const double sin_dl = to.sin_lon * cos_from_lon_ - to.cos_lon * sin_from_lon_;
  const double cos_dl = to.cos_lon * cos_from_lon_ + to.sin_lon * sin_from_lon_;
  // Rounding can carry the sum just past 1 for equal points, where acos would give NaN.
  const double cosine = std::clamp(sin_from_ * sin_to + cos_from_ * cos_to * cos_dl, -1.0, 1.0);
  const double d = std::acos(cosine) * kNmPerRad;
  const double east = sin_dl * cos_to, north = cos_from_ * sin_to - sin_from_ * cos_to * cos_dl;
  // Both arms are at most 1: their squares neither overflow nor vanish, and need no hypot.
  const double arm = std::sqrt(east * east + north * north);
  // Equal points have no course: north, as atan2 gives it.
  const double sin_c = arm > 0.0 ? east / arm : 0.0, cos_c = arm > 0.0 ? north / arm : 1.0;
  // The course less the map's turn, by the subtraction formulas. With heading 90 and a point due
  // east, sin_a is 0 and cos_a is 1: straight up the map.
  const double sin_a = sin_c * cos_turn_ - cos_c * sin_turn_, cos_a = cos_c * cos_turn_ + sin_c * sin_turn_;
  // Screen y grows downwards, hence the minus: 10 nm dead ahead at 5 pixels per mile is 50 pixels
  // above the centre.
  return {.x = Place(f.cx, sin_a * d * f.ppx), .y = Place(f.cy, -(cos_a * d * f.ppy)), .distance_nm = d};
}

// For a single point; a loop should build one Projector and reuse it.
MapPoint Project(const MapFrame& f, Position from, Position to, Orientation orientation) {
  return Projector(f, from, orientation)(to);
}

// The highest of the four nibbles comes first: 0x1030 gives "110.30". A text too long for the
// buffer is cut and still terminated, so a size of 4 leaves "110".
void FormatNavFrequency(char* text, std::size_t size, int32_t bcd) {
  // What snprintf(text, size, "1%d%d.%d%d", ...) writes of the four nibbles, written directly: the
  // stations' texts are made every frame. A nibble above 9 (no BCD digit) prints as two digits.
  if (text == nullptr || size == 0) return;
  // The longest text is 10 characters: the leading 1, the point, and four nibbles of two digits
  // each.
  char full[12];
  std::size_t n = 0;
  const auto put = [&](int nibble) {
    const int d = static_cast<int>((static_cast<uint32_t>(bcd) >> (4 * nibble)) & 0xFu);
    if (d >= 10) full[n++] = '1';
    full[n++] = static_cast<char>('0' + d % 10);
  };
  full[n++] = '1';
  put(3);
  put(2);
  full[n++] = '.';
  put(1);
  put(0);
  const std::size_t kept = n < size - 1 ? n : size - 1;
  std::memcpy(text, full, kept);
  text[kept] = '\0';
}

// Copies the host's entries first and places them afterwards, since the reference point may itself
// be one of them. When it returns false the plan is untouched, and DrawFlightPlan goes on showing
// the earlier entries where they were.
bool RefreshFlightPlan(const void* gps_block, const MapInputs& in, FlightPlan plan) {
  namespace gps = host::gps;
  if (gps_block == nullptr) return false;
  const auto* block = static_cast<const uint8_t*>(gps_block);
  // The block's stated size is checked before the count and the entries' address are read from it.
  if (ReadU32(block + gps::kBlockSizeOffset) < gps::kMinimumBlockSize) return false;
  const uint32_t declared = ReadU32(block + gps::kEntryCountOffset);
  const uint8_t* first = nullptr;
  std::memcpy(&first, block + gps::kEntriesOffset, sizeof first);

  // Compared as 64-bit unsigned, so a huge declared count is cut to the plan's capacity instead of
  // turning negative in the cast.
  const int32_t count = static_cast<int32_t>(std::min<uint64_t>(declared, plan.entries.size()));
  // With a null entries address nothing is copied, yet the count stands and the slots keep what
  // they held.
  for (int32_t i = 0; i < count && first != nullptr; ++i) {
    const uint8_t* entry = first + static_cast<std::size_t>(i) * gps::kEntrySize;
    // An entry of another size is not decoded; its slot keeps its former contents and is still
    // counted, placed and drawn.
    if (ReadU32(entry + gps::kEntrySizeOffset) != gps::kEntrySize) continue;
    FlightPlanEntry& e = plan.entries[static_cast<std::size_t>(i)];
    e.latitude_deg = ReadFixedPoint(entry + gps::kLatitudeOffset) / gps::kLatitudeUnitsPerDegree;
    e.longitude_deg = ReadFixedPoint(entry + gps::kLongitudeOffset) / gps::kLongitudeUnitsPerDegree;
    const char* ident = reinterpret_cast<const char*>(entry + gps::kIdentifierOffset);
    const std::size_t length = strnlen(ident, gps::kIdentifierChars);
    // The identifier field needs room for kIdentifierChars characters and the terminator.
    std::memcpy(e.identifier, ident, length);
    e.identifier[length] = '\0';
  }
  *plan.count = count;
  *plan.loaded = count != 0;

  // Every entry in the plan is placed from the coordinates it holds now, a kept one included, so
  // none stays where the map stood when it was last read.
  const bool plan_layout = in.mode == NdMode::Plan;
  Position reference = in.aircraft;
  if (plan_layout && count > 0) {
    // A centre index outside the plan is brought to its nearest end: 5 in a plan of three entries
    // takes entry 2.
    const FlightPlanEntry& centre = plan.entries[static_cast<std::size_t>(std::clamp(in.plan_centre, 0, count - 1))];
    reference = {centre.latitude_deg, centre.longitude_deg};
  }
  double total = 0.0;
  const Projector project(in.frame, reference, plan_layout ? Orientation::NorthUp : Orientation::HeadingUp);
  for (int32_t i = 0; i < count; ++i) {
    FlightPlanEntry& e = plan.entries[static_cast<std::size_t>(i)];
    const MapPoint p = project({e.latitude_deg, e.longitude_deg});
    e.x = p.x;
    e.y = p.y;
    // Each leg is stored on the entry it starts from.
    if (i + 1 < count) {
      const FlightPlanEntry& next = plan.entries[static_cast<std::size_t>(i) + 1];
      const GreatCircleResult leg = GreatCircle(e.latitude_deg, e.longitude_deg, next.latitude_deg, next.longitude_deg);
      e.leg_distance_nm = leg.distance_nm;
      e.leg_course_deg = Trunc(leg.course_rad / kRadPerDeg);
      total += leg.distance_nm;
    }
  }
  // The last entry has no leg and carries the plan's total instead: legs of 30 and 45 nm leave 30,
  // 45 and 75. With no entries this still writes slot 0, so the plan must have at least one slot.
  FlightPlanEntry& last = plan.entries[static_cast<std::size_t>(std::max(count - 1, 0))];
  last.leg_distance_nm = total;
  last.leg_course_deg = 0;
  return true;
}

// Returns whether any aircraft is close enough for an alert. That is settled before the style and
// culling are looked at, so traffic that is not drawn, or lies off the surface, still raises it.
bool DrawTraffic(const Canvas& c, const MapInputs& in, std::span<const TrafficRecord> traffic, int32_t slot_count) {
  const MapFrame& f = in.frame;
  const int32_t s = f.s;
  const Projector project(f, in.aircraft, in.mode == NdMode::Plan ? Orientation::NorthUp : Orientation::HeadingUp);
  const bool drawn = in.style != NdMapStyle::Plan;
  const int32_t slots = std::clamp(slot_count, 0, static_cast<int32_t>(traffic.size()));
  bool alert = false;
  for (int32_t i = 0; i < slots; ++i) {
    const TrafficRecord& t = traffic[static_cast<std::size_t>(i)];
    // Free slots can lie between used ones, so the loop goes on past them.
    if (t.identifier == 0) continue;
    const MapPoint p = project({t.latitude_deg, t.longitude_deg});
    const double delta = static_cast<double>(t.altitude_ft) - in.altitude_ft;
    bool near = false;
    // Both tests need the altitude band. On the ground an aircraft can still be shown as near, but
    // raises no alert.
    if (std::fabs(delta) < kTrafficBandFt) {
      near = p.distance_nm < kTrafficNearNm;
      if (p.distance_nm < kTrafficAlertNm && !in.on_ground) alert = true;
    }
    if (!drawn) continue;
    char text[16];
    // Hundreds of feet, truncated, with the sign always shown: 1250 ft above gives "+12", 80 ft
    // below gives "+0". The longest int fits the buffer, so the returned length is the text's; a
    // failure counts as no text.
    const int32_t length = std::max(0, std::snprintf(text, sizeof text, "%+02d", Trunc(delta / 100.0)));
    const platform::RECT rect = {.left = p.x + s,
                                 .top = p.y - 2 * s,
                                 .right = p.x + s + Trunc(kTrafficLabelCharWidth * length * f.sx),
                                 .bottom = p.y - 2 * s + Trunc(kTrafficLabelHeight * f.sy)};
    Box box = {p.x - s, p.y - s, p.x + s + 1, p.y + s + 1};
    box.Add(rect.left, rect.top, rect.right, rect.bottom);
    if (!Visible(c, f, box)) continue;
    SelectPen(c, near ? c.calls->stock_object(platform::WHITE_PEN) : c.objects->grey,
              near ? colour::White : colour::Grey, true);
    TextColour(c, near ? colour::Amber : colour::Grey);
    Diamond(c, p.x, p.y, s);
    Label(c, text, length, rect);
  }
  return alert;
}

namespace {
// The navaids' sines and cosines, by their place in the table, kept while they stay: the table
// changes every 25 s at most, the map is drawn every frame.
PointTrig NavaidTrig[kNearbyNavaidCapacity];

// Exact comparison makes the slot renew itself when the table's entry changes, with no call to
// reset it. The index must be below kNearbyNavaidCapacity, which DrawNavaids checks.
const PointTrig& TrigOfNavaid(std::size_t i, const NavDataRecord& n) {
  PointTrig& t = NavaidTrig[i];
  // A NaN never equals itself: such a place is worked out every time, as it should be.
  if (t.latitude_deg != n.latitude_deg || t.longitude_deg != n.longitude_deg)
    t = TrigOf({n.latitude_deg, n.longitude_deg});
  return t;
}
} // namespace

void DrawNavaids(const Canvas& c, const MapInputs& in, std::span<const NavDataRecord> navaids, int32_t navaid_count) {
  if (in.style == NdMapStyle::Plan) return;
  const MapFrame& f = in.frame;
  const int32_t s = f.s;
  const int32_t k = Trunc(kAirportDiagonal * s);
  char tuned[kNavFrequencySize];
  FormatNavFrequency(tuned, sizeof tuned, in.nav1_frequency_bcd);
  SelectPen(c, c.objects->magenta, colour::Magenta, true);
  SelectFont(c, c.objects->navaid_font);
  TextColour(c, colour::Magenta);
  // Only the first ILS in the table that matches the tuned frequency is drawn, so the table's
  // order decides between two on the same one.
  bool ils_drawn = false;
  const Projector project(f, in.aircraft, Orientation::HeadingUp);
  const int32_t count = std::clamp(navaid_count, 0, static_cast<int32_t>(navaids.size()));
  for (int32_t i = 0; i < count; ++i) {
    const NavDataRecord& n = navaids[static_cast<std::size_t>(i)];
    const auto kind = static_cast<NavDataKind>(n.kind);
    bool wanted = false;
    // A kind outside the enumeration matches no case and is left out.
    switch (kind) {
      case NavDataKind::Vor: wanted = in.show_vor; break;
      case NavDataKind::Ils: wanted = !ils_drawn && strncmp(n.frequency, tuned, sizeof n.frequency) == 0; break;
      case NavDataKind::Ndb: wanted = in.show_ndb; break;
      case NavDataKind::Airport: wanted = in.show_airports; break;
      case NavDataKind::Intersection: wanted = in.show_waypoints; break;
    }
    if (!wanted) continue;
    const MapPoint p = static_cast<std::size_t>(i) < std::size(NavaidTrig)
                           ? project.Of(TrigOfNavaid(static_cast<std::size_t>(i), n))
                           : project({n.latitude_deg, n.longitude_deg});
    const int32_t x = p.x, y = p.y;

    if (kind == NavDataKind::Ils) {
      // The course line crosses the whole map, whatever the localiser's place.
      const double r = static_cast<double>(n.course_deg) -
                       WholeDegreesWithinTurn(FiniteReading(in.heading_deg) + FiniteReading(in.magnetic_variation_deg));
      // Turns a bearing clockwise from the top into an angle anticlockwise from the right. A
      // course equal to the heading plus variation gives r = 0 and b = 90 degrees, a line straight
      // up.
      const double b = (90.0 - r) * kRadPerDeg;
      const int32_t dx = Trunc(std::cos(b) * f.width), dy = Trunc(std::sin(b) * f.height);
      SelectPen(c, c.objects->white_dotted, colour::White, false);
      Line(c, x, y, x + dx, y - dy);
      Line(c, x, y, x - dx, y + dy);
      // The other navaids rely on the magenta pen selected before the loop, so it has to be put
      // back.
      SelectPen(c, c.objects->magenta, colour::Magenta, true);
      ils_drawn = true;
      continue;
    }

    const int32_t ident_length = Length(n.identifier, sizeof n.identifier);
    const int32_t freq_length = Length(n.frequency, sizeof n.frequency);
    const bool name_label = in.navaid_names;
    const bool freq_label = in.navaid_frequencies && kind != NavDataKind::Intersection;
    const int32_t label_x = x + s + kNavaidLabelGap;
    // These widths and heights are in plain pixels, not scaled by the frame as the traffic and
    // waypoint labels are.
    const platform::RECT name_rect = {label_x, y - s, label_x + kNavaidLabelCharWidth * ident_length,
                                      y - s + kNavaidLabelHeight};
    const platform::RECT freq_rect = {label_x, y - s + kNavaidFrequencyDrop,
                                      label_x + kNavaidLabelCharWidth * freq_length,
                                      y - s + kNavaidFrequencyDrop + kNavaidLabelHeight};
    if (c.cull) {
      // Has to cover the farthest pixel of each symbol drawn below; a symbol made larger without
      // it would vanish too early at the edges.
      const int32_t reach = kind == NavDataKind::Airport ? 2 * s + 1 : kind == NavDataKind::Vor ? 2 * s + 1 : s + 1;
      Box box = {x - reach, y - reach, x + reach + 1, y + reach + 1};
      if (name_label) box.Add(name_rect.left, name_rect.top, name_rect.right, name_rect.bottom);
      if (freq_label) box.Add(freq_rect.left, freq_rect.top, freq_rect.right, freq_rect.bottom);
      if (!Visible(c, f, box)) continue;
    }

    switch (kind) {
      case NavDataKind::Vor:
        // GDI leaves out the right and bottom edges, so the added 1 centres the circle on x, y:
        // with s = 4 it spans x - 4 to x + 4.
        Ellipse(c, x - s, y - s, x + s + 1, y + s + 1);
        // The arms' ends go one pixel further because LineTo leaves out the end pixel: with s = 4
        // this one covers x + 4 to x + 8.
        Line(c, x + s, y, x + 2 * s + 1, y);
        Line(c, x - s, y, x - 2 * s - 1, y);
        Line(c, x, y - s, x, y - 2 * s - 1);
        Line(c, x, y + s, x, y + 2 * s + 1);
        break;
      case NavDataKind::Ndb: Ellipse(c, x - s, y - s, x + s, y + s); break;
      case NavDataKind::Airport:
        Line(c, x, y - 2 * s, x, y + 2 * s + 1);
        Line(c, x - 2 * s, y, x + 2 * s + 1, y);
        Line(c, x - k, y - k, x + k + 1, y + k + 1);
        Line(c, x + k, y - k, x - k - 1, y + k + 1);
        break;
      case NavDataKind::Intersection:
        MoveTo(c, x, y - s);
        LineTo(c, x + s, y);
        LineTo(c, x - s, y);
        LineTo(c, x, y - s);
        break;
      case NavDataKind::Ils: break;
    }
    if (name_label) Label(c, n.identifier, ident_length, name_rect);
    if (freq_label) Label(c, n.frequency, freq_length, freq_rect);
  }
}

// Draws from the x and y that RefreshFlightPlan stored, so that must have run for the same frame.
// All legs go first, so symbols and labels lie over them.
void DrawFlightPlan(const Canvas& c, const MapInputs& in, std::span<const FlightPlanEntry> entries, int32_t count_in) {
  const bool shown = in.mode == NdMode::Plan || ((in.mode == NdMode::Nav || in.mode == NdMode::Arc) && in.show_plan);
  if (!shown) return;
  const MapFrame& f = in.frame;
  const int32_t s = f.s;
  const int32_t count = std::clamp(count_in, 0, static_cast<int32_t>(entries.size()));
  SelectFont(c, c.objects->label_font);
  SelectPen(c, in.gps_guides ? c.objects->green : c.objects->yellow, in.gps_guides ? colour::Green : colour::Yellow,
            true);
  for (int32_t i = 1; i < count; ++i) {
    const FlightPlanEntry& a = entries[static_cast<std::size_t>(i) - 1];
    const FlightPlanEntry& b = entries[static_cast<std::size_t>(i)];
    // Both ends beyond the same edge: nothing of the leg can show.
    if (c.cull && (std::max(a.x, b.x) < 0 || std::min(a.x, b.x) >= f.width || std::max(a.y, b.y) < 0 ||
                   std::min(a.y, b.y) >= f.height))
      continue;
    Line(c, a.x, a.y, b.x, b.y);
  }
  for (int32_t i = 0; i < count; ++i) {
    const FlightPlanEntry& e = entries[static_cast<std::size_t>(i)];
    const int32_t x = e.x, y = e.y;
    const int32_t length = Length(e.identifier, sizeof e.identifier);
    const int32_t label_x = Trunc(x + s + kWaypointLabelGap * f.sx);
    const platform::RECT rect = {label_x, y - 2 * s, label_x + Trunc(kTrafficLabelCharWidth * length * f.sx),
                                 y - 2 * s + Trunc(kTrafficLabelHeight * f.sy)};
    // The first box holds the square or circle round an end waypoint. It is empty when s is 0; the
    // diamond's box added next then keeps the single pixel.
    Box box = {x - 2 * s, y - 2 * s, x + 2 * s, y + 2 * s};
    box.Add(x - s, y - s, x + s + 1, y + s + 1);
    box.Add(rect.left, rect.top, rect.right, rect.bottom);
    if (!Visible(c, f, box)) continue;
    // A square marks the first waypoint and a circle the last; a plan of one entry gets both.
    if (i == 0 || i == count - 1) SelectPen(c, c.objects->magenta, colour::Magenta, true);
    if (i == 0) {
      c.calls->rectangle(c.dc, x - 2 * s, y - 2 * s, x + 2 * s, y + 2 * s);
      SystemDraws(c);
    }
    if (i == count - 1) Ellipse(c, x - 2 * s, y - 2 * s, x + 2 * s, y + 2 * s);
    const bool active = strncmp(e.identifier, in.active_waypoint, sizeof e.identifier) == 0;
    // Selected for each waypoint, as the previous one may have been active or this one may have
    // just used magenta.
    SelectPen(c, active ? c.calls->stock_object(platform::WHITE_PEN) : c.objects->green,
              active ? colour::White : colour::Green, true);
    TextColour(c, active ? colour::White : colour::Green);
    Diamond(c, x, y, s);
    Label(c, e.identifier, length, rect);
  }
}

// Must follow SelectPen: the pen's kind and ink are carried over while the other members go back
// to their defaults. If the surface gives no pixels, lines stay off the direct path and all go
// through the system.
void StartDirectLines(const Canvas& c) {
  if (c.lines == nullptr) return;
  DirectLines& d = *c.lines;
  d = {.solid = d.solid, .ink = d.ink};
  int32_t w = 0, h = 0, stride = 0;
  uint32_t* pixels = platform::SurfacePixels(c.dc, &w, &h, &stride);
  d.on = pixels != nullptr && w > 0 && h > 0 && stride >= w;
  d.pixels = {.pixels = pixels, .width = w, .height = h, .stride = stride};
}

void EndDirectLines(const Canvas& c) {
  if (c.lines == nullptr) return;
  // Leaves the device context where it would stand had the system drawn every line.
  HandOverPosition(c);
  c.lines->on = false;
}

// Draws one whole pass; the order of calls is also the order of layers, with the flight plan on
// top.
bool DrawMapPass(const Canvas& c, const MapInputs& in, const MapData& data) {
  const DrawingCalls& k = *c.calls;
  // Comes before any font or colour is selected, because naming the target makes the cache forget
  // both.
  if (c.labels != nullptr) LabelTarget(*c.labels, c.dc);
  // Black brush and black pen together, so the rectangle clears its border as well as its inside.
  k.select_object(c.dc, k.stock_object(platform::BLACK_BRUSH));
  SelectPen(c, k.stock_object(platform::BLACK_PEN), colour::Black, true);
  k.rectangle(c.dc, 0, 0, in.frame.width, in.frame.height);
  // The clear was the system's: the pixels are taken after it.
  StartDirectLines(c);
  // From here on rectangles and ellipses are outlines only, and the map beneath them stays
  // visible.
  k.select_object(c.dc, k.stock_object(platform::HOLLOW_BRUSH));
  k.background_mode(c.dc, platform::TRANSPARENT);
  SelectFont(c, c.objects->label_font);

  // Runs before the plan is drawn and before its count is read below. The result is not needed: on
  // failure the plan's earlier contents are drawn.
  RefreshFlightPlan(data.gps_block, in, data.plan);
  const bool alert = DrawTraffic(c, in, data.traffic, data.traffic_count);
  DrawNavaids(c, in, data.navaids, data.navaid_count);
  DrawFlightPlan(c, in, data.plan.entries, *data.plan.count);
  if (c.labels != nullptr) LabelTarget(*c.labels, nullptr);
  EndDirectLines(c);
  return alert;
}

} // namespace mirl::displays::nd
