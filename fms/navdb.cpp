#include "fms/navdb.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "module/text.h"
#include "platform/files.h"

namespace mirl::fms {

NavDatabase Database;

namespace {

constexpr double kEarthRadius_m = 6367311.808;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// A box this wide covers every longitude; near the poles the half width is kept to it.
constexpr double kWholeWorld_deg = 360.0;
// Below this many bytes between the bisection's ends, reading on is cheaper than another probe.
constexpr long kLinearSpan = 2048;

constexpr unsigned char kDegreeSign = 0xB0;
constexpr char kNoAtisFrequency[] = "000.00";
constexpr int kAtisFrequencyChars = 6;

constexpr const char* kFileFormats[kNavFileCount] = {
    "%sNavData\\idx.dat", "%sNavData\\apt.dat", "%sNavData\\vor.dat", "%sNavData\\ndb.dat", "%sNavData\\int.dat",
};
// Room for the folder text and the longest of the names above.
constexpr int kPathSize = kSimulatorFolderSize + 32;

constexpr int kLineBufferSize = kNavLineChars + 2; // the line, its newline, the terminator
// Bytes that may be read past a line's terminator by ParseIndexNumberPadded: a buffer holding
// lines for it keeps this many readable bytes after its end.
constexpr std::size_t kNumberReadAhead = 8;

constexpr int kKeySize = 32;
constexpr int kNumberTextSize = 32;
constexpr int kKeyLetters = 3;
constexpr int kMaxFields = 12;

struct Line {
  char text[kLineBufferSize];
};

// A record line, with room after its bytes for reading a word at a time past its end.
struct RecordLine {
  char text[kLineBufferSize + kNumberReadAhead];
};

std::FILE* FileOf(NavDatabase& db, NavFile file) { return db.Files[static_cast<int>(file)]; }

void SkipRestOfLine(std::FILE* f) {
  for (int c = std::getc(f); c != EOF && c != '\n'; c = std::getc(f)) {}
}

// Makes the `length` bytes of a line at `bytes` (its line end not counted) the text ReadLine keeps
// of it, in place: what fgets would have read of it, up to a NUL byte, cut to kNavLineChars,
// without a CR at its end. The byte after the line (its newline, or room kept for it) may become
// the terminator.
char* EndLine(char* bytes, std::size_t length) {
  std::size_t n = strnlen(bytes, length < kLineBufferSize - 1 ? length : kLineBufferSize - 1);
  if (n > static_cast<std::size_t>(kNavLineChars)) n = kNavLineChars;
  if (n > 0 && bytes[n - 1] == '\r') --n;
  bytes[n] = '\0';
  return bytes;
}

// One line without its line end (LF or CRLF), cut to kNavLineChars; the rest of a longer line is
// read past, so the next call starts on the next line. False at the end of the file.
bool ReadLine(std::FILE* f, Line& line) {
  // Zeroed first, so that a newline among what fgets wrote can only be the line's end, even past a
  // NUL byte in the line: the next line is never taken for the rest of this one.
  std::memset(line.text, 0, sizeof line.text);
  if (std::fgets(line.text, kLineBufferSize, f) == nullptr) {
    line.text[0] = '\0';
    return false;
  }
  const auto* end = static_cast<const char*>(std::memchr(line.text, '\n', kLineBufferSize - 1));
  if (end == nullptr) SkipRestOfLine(f);
  EndLine(line.text, end == nullptr ? kLineBufferSize - 1 : static_cast<std::size_t>(end - line.text));
  return true;
}

// The index read a block at a time, its lines taken as ReadLine takes them, without a library call
// per line: a search reads thousands of index lines.
class IndexReader {
 public:
  void Start(std::FILE* f) {
    file_ = f;
    begin_ = end_ = 0;
    at_end_ = false;
  }

  // The next line's text, as ReadLine would read it (to an index line's reader), made in the
  // reader's buffer: good until the next call. Null at the end of the file.
  const char* Next() {
    for (;;) {
      char* from = buffer_ + begin_;
      const std::size_t held = end_ - begin_;
      if (const auto* nl = static_cast<const char*>(std::memchr(from, '\n', held))) {
        const auto length = static_cast<std::size_t>(nl - from);
        begin_ += length + 1;
        if (length > static_cast<std::size_t>(kNavLineChars)) return EndLine(from, length);
        // A line short enough to need no cut only loses its CR and ends at its newline: a NUL byte
        // in it ends the text as a terminator would, and a CR left before such a byte is a blank
        // to an index line's reader.
        from[length > 0 && from[length - 1] == '\r' ? length - 1 : length] = '\0';
        return from;
      }
      if (held >= kLineBufferSize - 1) { // all of the line that is kept is here: the rest is passed over
        std::memcpy(long_line_, from, kLineBufferSize - 1);
        begin_ = end_;
        SkipToNextLine();
        return EndLine(long_line_, kLineBufferSize - 1);
      }
      if (at_end_) {
        if (held == 0) return nullptr;
        begin_ = end_;
        return EndLine(from, held);
      }
      Refill();
    }
  }

 private:
  static constexpr std::size_t kBlock = 16384;

  // Moves what is left to the front and reads on behind it.
  void Refill() {
    const std::size_t held = end_ - begin_;
    std::memmove(buffer_, buffer_ + begin_, held);
    begin_ = 0;
    end_ = held;
    const std::size_t got = std::fread(buffer_ + end_, 1, kBlock - end_, file_);
    end_ += got;
    if (got == 0) at_end_ = true;
  }

  void SkipToNextLine() {
    for (;;) {
      if (begin_ == end_) {
        if (at_end_) return;
        Refill();
        continue;
      }
      const char* from = buffer_ + begin_;
      if (const auto* nl = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_))) {
        begin_ += static_cast<std::size_t>(nl - from) + 1;
        return;
      }
      begin_ = end_;
    }
  }

  std::FILE* file_ = nullptr;
  // And room for the terminator of a last line without a newline, and for the numbers' read-ahead.
  char buffer_[kBlock + 1 + kNumberReadAhead] = {};
  char long_line_[kLineBufferSize + kNumberReadAhead] = {}; // the kept part of a line longer than that
  std::size_t begin_ = 0, end_ = 0;
  bool at_end_ = false;
};

// The identifiers of the rows a search has counted, for the repeated-airport check: a hash set of
// row numbers, so that an airport is compared with the rows of its own identifier only, not with
// every row found. Rows past what the set holds are compared one by one.
class CountedIdentifiers {
 public:
  void Start(const NavDataRecord* table, int32_t capacity) {
    table_ = table;
    count_ = 0;
    const int32_t held = capacity < kHeldRows ? capacity : kHeldRows;
    std::size_t slots = 16;
    while (slots < 2 * static_cast<std::size_t>(held)) slots *= 2;
    mask_ = slots - 1;
    for (std::size_t i = 0; i < slots; ++i) slots_[i] = kEmpty;
  }

  bool Contains(const char (&identifier)[sizeof(NavDataRecord::identifier)]) const {
    for (std::size_t i = Hash(identifier) & mask_;; i = (i + 1) & mask_) {
      if (slots_[i] == kEmpty) break;
      if (std::strcmp(table_[slots_[i]].identifier, identifier) == 0) return true;
    }
    for (int32_t r = kHeldRows; r < count_; ++r)
      if (std::strcmp(table_[r].identifier, identifier) == 0) return true;
    return false;
  }

  // Row `count_` of the table has been counted.
  void Add() {
    if (count_ < kHeldRows) {
      std::size_t i = Hash(table_[count_].identifier) & mask_;
      while (slots_[i] != kEmpty) i = (i + 1) & mask_;
      slots_[i] = static_cast<int16_t>(count_);
    }
    ++count_;
  }

 private:
  static constexpr int32_t kHeldRows = 8192;
  static constexpr std::size_t kSlots = 2 * kHeldRows; // never more than half full
  static constexpr int16_t kEmpty = -1;

  // Of an identifier's first eight characters, read at once (a row's identifier buffer holds
  // more): identifiers that share them are told apart by the comparison.
  static_assert(sizeof(NavDataRecord::identifier) >= sizeof(uint64_t));
  static std::size_t Hash(const char (&identifier)[sizeof(NavDataRecord::identifier)]) {
    uint64_t bytes;
    std::memcpy(&bytes, identifier, sizeof bytes);
    // The bytes from the terminator on are not the identifier's: the first zero byte is found exactly.
    const uint64_t zero = (bytes - 0x0101010101010101ull) & ~bytes & 0x8080808080808080ull;
    if (zero != 0) bytes &= (uint64_t{1} << (__builtin_ctzll(zero) & ~7)) - 1;
    return static_cast<std::size_t>((bytes * 0x9E3779B97F4A7C15ull) >> 32);
  }

  const NavDataRecord* table_ = nullptr;
  int32_t count_ = 0;
  std::size_t mask_ = 0;
  int16_t slots_[kSlots];
};

bool ReadRecordLiterally(NavDatabase& db, NavDataKind kind, long long number, NavDataRecord& row);

// The search's working memory: the module has one thread, and one search runs at a time.
IndexReader Reader;
CountedIdentifiers Counted;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); } // space, \t \n \v \f \r
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first word of a text, as "%s" reads it: leading blanks skipped, up to the next blank.
template <std::size_t N>
void CopyFirstWord(char (&to)[N], const char* from) {
  std::size_t n = 0;
  if (from != nullptr) {
    while (IsSpace(*from)) ++from;
    for (; n + 1 < N && from[n] != '\0' && !IsSpace(from[n]); ++n) to[n] = from[n];
  }
  to[n] = '\0';
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A decimal number with optional sign, fraction and exponent, as the C locale writes it, whatever
// locale the host has set. False, with `end` at `s`, when no digit is there.
[[gnu::noinline]] bool ParseNumber(const char* s, double& value, const char** end) {
  const char* p = s;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  for (; IsDigit(*p); ++p, any = true) {
    if (digits < 19) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      if (mantissa != 0) ++digits;
    } else {
      ++scale; // digits past the 19th only move the decimal point
    }
  }
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p, any = true) {
      if (digits < 19) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        if (mantissa != 0) ++digits;
        --scale;
      }
    }
  }
  if (!any) {
    if (end) *end = s;
    return false;
  }
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    bool exp_negative = false;
    if (*q == '+' || *q == '-') exp_negative = *q++ == '-';
    if (IsDigit(*q)) {
      int exponent = 0;
      for (; IsDigit(*q); ++q)
        if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
      scale += exp_negative ? -exponent : exponent;
      p = q;
    }
  }
  const auto m = static_cast<double>(mantissa);
  double v = 0.0;
  if (mantissa != 0 && mantissa < (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    v = scale < 0 ? m / kPowersOfTen[-scale] : m * kPowersOfTen[scale]; // both exact: one rounding, as the C library's
  } else if (mantissa != 0) {
    v = m * std::pow(10.0, scale);
  }
  value = negative ? -v : v;
  if (end) *end = p;
  return true;
}

// A run of digits at `p` added to `mantissa`, counted in `digits`; in a long run the mantissa
// wraps around (unsigned arithmetic), and the count tells so.
[[gnu::always_inline]] inline void DigitRun(const char*& p, uint64_t& mantissa, int& digits) {
  const char* first = p;
  for (unsigned d; (d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned{'0'}) <= 9u; ++p) mantissa = mantissa * 10u + d;
  digits += static_cast<int>(p - first);
}

// An index position in its usual form, a few digits with a fraction ("-122.380000"), read in one
// pass: up to 15 digits make a mantissa below 2^53 that one division by a power of ten
// rounds once, which is what ParseNumber computes for them; anything else goes to ParseNumber.
[[gnu::always_inline]] inline bool ParseIndexNumber(const char* s, double& value, const char** end) {
  constexpr int kMostDigits = 15;
  const char* p = s;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint64_t mantissa = 0;
  int digits = 0;
  DigitRun(p, mantissa, digits);
  int fraction = 0;
  if (*p == '.') {
    ++p;
    const int whole = digits;
    DigitRun(p, mantissa, digits);
    fraction = digits - whole;
  }
  if (digits == 0 || digits > kMostDigits || *p == 'e' || *p == 'E') return ParseNumber(s, value, end);
  const double v = static_cast<double>(mantissa) / kPowersOfTen[fraction];
  value = negative ? -v : v;
  if (end) *end = p;
  return true;
}

// The eight bytes at `p` less '0' each, and in `not_digit` the high bit of every byte below '0' or
// above '9'; a borrow only runs toward the bytes after the first that is not a digit, which are
// not looked at.
[[gnu::always_inline]] inline uint64_t DigitBytes(const char* p, uint64_t& not_digit) {
  uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  const uint64_t values = bytes - 0x3030303030303030ull;
  not_digit = (values | (values + 0x7676767676767676ull)) & 0x8080808080808080ull;
  return values;
}

// The value of digit bytes moved to the high end of `v`, zeros before them, combined pairwise:
// the first character is the most significant digit.
[[gnu::always_inline]] inline uint64_t CombineDigits(uint64_t v) {
  v = v * 10 + (v >> 8);
  return (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
}

// The run of up to 7 digits at `p`, eight bytes read at once: its length in `count` (8 when all
// eight bytes are digits: a longer run, which the caller reads another way) and its value.
[[gnu::always_inline]] inline uint64_t EightDigits(const char* p, int& count) {
  uint64_t not_digit;
  const uint64_t values = DigitBytes(p, not_digit);
  count = not_digit == 0 ? 8 : __builtin_ctzll(not_digit) / 8;
  if (count == 0 || count == 8) return 0;
  return CombineDigits(values << (8 * (8 - count)));
}

// The fraction run at `p` when it is six digits, as the index writes its positions: the value, and
// `count` 6. Otherwise EightDigits reads it.
[[gnu::always_inline]] inline uint64_t FractionDigits(const char* p, int& count) {
  uint64_t not_digit;
  const uint64_t values = DigitBytes(p, not_digit);
  // Six digits, then a byte that is none.
  if ((not_digit & 0x00FFFFFFFFFFFFFFull) != 0x0080000000000000ull) return EightDigits(p, count);
  count = 6;
  return CombineDigits(values << 16);
}

// ParseIndexNumber for text with kNumberReadAhead readable bytes after its terminator (the index
// reader's buffer): the same value and end, with each run of digits read eight bytes at a time.
// A run of eight digits or more, like every unusual form, is left to ParseIndexNumber.
[[gnu::always_inline]] inline bool ParseIndexNumberPadded(const char* s, double& value, const char** end) {
  constexpr int kMostDigits = 15;
  const char* p = s;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // The whole degrees are three digits at most, fewer than pay for the eight-byte read: taken one
  // by one without a loop, and any further ones by DigitRun.
  uint64_t mantissa = 0;
  int whole_digits = 0;
  if (const unsigned d0 = static_cast<unsigned>(static_cast<unsigned char>(p[0])) - unsigned{'0'}; d0 <= 9u) {
    mantissa = d0;
    whole_digits = 1;
    if (const unsigned d1 = static_cast<unsigned>(static_cast<unsigned char>(p[1])) - unsigned{'0'}; d1 <= 9u) {
      mantissa = mantissa * 10u + d1;
      whole_digits = 2;
      if (const unsigned d2 = static_cast<unsigned>(static_cast<unsigned char>(p[2])) - unsigned{'0'}; d2 <= 9u) {
        mantissa = mantissa * 10u + d2;
        whole_digits = 3;
      }
    }
    p += whole_digits;
    if (whole_digits == 3) DigitRun(p, mantissa, whole_digits);
  }
  if (whole_digits >= 8) return ParseIndexNumber(s, value, end);
  int fraction = 0;
  if (*p == '.') {
    ++p;
    const uint64_t part = FractionDigits(p, fraction);
    if (fraction == 8) return ParseIndexNumber(s, value, end);
    p += fraction;
    mantissa = mantissa * static_cast<uint64_t>(kPowersOfTen[fraction]) + part;
  }
  const int digits = whole_digits + fraction;
  if (digits == 0 || digits > kMostDigits || *p == 'e' || *p == 'E') return ParseIndexNumber(s, value, end);
  // Below 2^53, so the signed conversion, which needs no correction for the top bit, is exact.
  const double v = static_cast<double>(static_cast<int64_t>(mantissa)) / kPowersOfTen[fraction];
  value = negative ? -v : v;
  if (end) *end = p;
  return true;
}

// A decimal integer as atoi reads it, held at `lowest` or `highest` (lowest < 0 < highest) when it
// lies beyond; 0 when no digit is there.
long long ParseWhole(const char* s, long long lowest, long long highest) {
  if (s == nullptr) return 0;
  while (IsSpace(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  // The magnitude is gathered unsigned and stops at the bound, so nothing overflows.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(-(lowest + 1)) + 1
                                            : static_cast<unsigned long long>(highest);
  unsigned long long v = 0;
  for (; IsDigit(*s); ++s) {
    const auto digit = static_cast<unsigned long long>(*s - '0');
    if (v > (limit - digit) / 10) {
      v = limit;
      break;
    }
    v = v * 10 + digit;
  }
  if (!negative) return static_cast<long long>(v);
  return v == 0 ? 0 : -static_cast<long long>(v - 1) - 1;
}

int32_t ParseInt(const char* s) { return static_cast<int32_t>(ParseWhole(s, INT32_MIN, INT32_MAX)); }

int32_t Degrees0To359(int32_t value) { return ((value % 360) + 360) % 360; }

// Fields between ";", found by successive splitting: empty fields are not counted, and fields after
// the first keep the space they begin with. The line's separators become terminators.
struct Fields {
  const char* field[kMaxFields];
  std::size_t length[kMaxFields]; // each field's characters, found with it
  int count = 0;
  const char* operator[](int i) const { return i < count ? field[i] : ""; }
  std::size_t Length(int i) const { return i < count ? length[i] : 0; }
};

// Up to `wanted` fields: those after them are neither found nor cut off. The line's separators
// become terminators.
[[gnu::always_inline]] inline Fields SplitFields(char* text, int wanted = kMaxFields) {
  Fields f;
  char* p = text;
  const int most = wanted < kMaxFields ? wanted : kMaxFields;
  while (*p != '\0' && f.count < most) {
    while (*p == ';') ++p;
    if (*p == '\0') break;
    f.field[f.count] = p;
    if (char* separator = std::strchr(p, ';')) {
      *separator = '\0';
      f.length[f.count] = static_cast<std::size_t>(separator - p);
      p = separator + 1;
    } else {
      f.length[f.count] = std::strlen(p);
      p += f.length[f.count];
    }
    ++f.count;
  }
  return f;
}

// The first ";" from `p` on before `end`; `end` when there is none. The bytes from `p` to the word
// that holds `end` are read a word at a time, most fields being shorter than one.
[[gnu::always_inline]] inline char* FindSeparator(char* p, char* end) {
  if constexpr (std::endian::native != std::endian::little) {
    auto* separator = static_cast<char*>(std::memchr(p, ';', static_cast<std::size_t>(end - p)));
    return separator != nullptr ? separator : end;
  } else {
    constexpr uint64_t kSeparators = 0x3B3B3B3B3B3B3B3Bull, kOnes = 0x0101010101010101ull,
                       kHighBits = 0x8080808080808080ull;
    for (; p < end; p += sizeof(uint64_t)) {
      uint64_t bytes;
      std::memcpy(&bytes, p, sizeof bytes);
      const uint64_t x = bytes ^ kSeparators; // a zero byte where a separator stands
      // The high bit of the first zero byte; a borrow from it may mark bytes after it, never before.
      const uint64_t zero = (x - kOnes) & ~x & kHighBits;
      if (zero != 0) {
        char* separator = p + __builtin_ctzll(zero) / 8;
        return separator < end ? separator : end;
      }
    }
    return end;
  }
}

// SplitFields of a line of `length` bytes that holds no NUL byte and has kNumberReadAhead readable
// bytes after its end: the same fields, each separator found without a library call.
template <int kWanted>
[[gnu::always_inline]] inline Fields SplitFieldsOfLength(char* text, std::size_t length) {
  static_assert(kWanted <= kMaxFields);
  Fields f;
  char* p = text;
  char* const end = text + length;
  constexpr int most = kWanted;
  while (f.count < most) {
    while (p < end && *p == ';') ++p;
    if (p >= end) break;
    char* separator = FindSeparator(p, end);
    f.field[f.count] = p;
    f.length[f.count] = static_cast<std::size_t>(separator - p);
    *separator = '\0'; // the line's end is a terminator already
    ++f.count;
    p = separator + 1;
  }
  return f;
}

// CopyText of field `i`, or of its text after the first character (the space that begins fields
// after the first): its length is known, and a
// field holds no terminator before its end, so the copy needs no scan.
template <std::size_t N>
void CopyField(char (&to)[N], const Fields& f, int i, bool after_first = false) {
  const char* from = f[i];
  std::size_t n = f.Length(i);
  if (after_first && n > 0) {
    ++from;
    --n;
  }
  if (n > N - 1) n = N - 1;
  // Most fields are a few characters: copied as two overlapping words, which read and write
  // exactly the field's bytes, rather than by a library call.
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, n);
  }
  to[n] = '\0';
}

struct IndexEntry {
  double longitude, latitude;
  const char* key_text; // where the key begins in the line
  char key[kKeySize];   // once taken
};

// "%lf %lf %s": longitude, latitude, key. False for a line that does not hold all three. The key
// is only found here; TakeKey copies it, for the entries that need it.
// `Number` reads the two positions.
// Blanks passed over; one space before a printable character, the index's own separator, at a glance.
inline const char* PastBlanks(const char* p) {
  if (*p == ' ' && static_cast<unsigned char>(p[1]) > ' ') return p + 1;
  while (IsSpace(*p)) ++p;
  return p;
}

template <bool (*Number)(const char*, double&, const char**) = ParseIndexNumber>
bool ParseIndexLine(const char* line, IndexEntry& e) {
  const char* p = line;
  while (IsSpace(*p)) ++p;
  if (!Number(p, e.longitude, &p)) return false;
  p = PastBlanks(p);
  if (!Number(p, e.latitude, &p)) return false;
  // Both finite exactly when this is a number: an infinity or a NaN in either makes it NaN.
  const double both = (e.longitude - e.longitude) + (e.latitude - e.latitude);
  if (both != both) return false;
  p = PastBlanks(p);
  if (*p == '\0') return false;
  e.key_text = p;
  return true;
}

// The key as "%s" reads it into its buffer: up to the next blank, cut to the buffer.
void TakeKey(IndexEntry& e) {
  const char* p = e.key_text;
  std::size_t n = 0;
  // Most characters lie above the blank; only those below it can end the key.
  while (n + 1 < sizeof e.key && (static_cast<unsigned char>(p[n]) > ' ' || (p[n] != '\0' && !IsSpace(p[n])))) ++n;
  std::memcpy(e.key, p, n);
  e.key[n] = '\0';
}

bool KindOfKey(const char* key, NavDataKind& kind) {
  struct Letters {
    const char* letters;
    NavDataKind kind;
  };
  // Intersections first: most entries are.
  static constexpr Letters kKeys[] = {
      {"INT", NavDataKind::Intersection},
      {"APT", NavDataKind::Airport},
      {"VOR", NavDataKind::Vor},
      {"NDB", NavDataKind::Ndb},
  };
  // The first letter picks the one key it can be; then letter by letter, stopping at the first
  // that differs, so never past the key's end.
  for (const Letters& k : kKeys) {
    if (key[0] != k.letters[0]) continue;
    if (key[1] != k.letters[1] || key[2] != k.letters[2]) return false;
    kind = k.kind;
    return true;
  }
  return false;
}

// The record number after the key letters; -1 when none is written there.
long long RecordNumber(const char* key) {
  const char* digits = key + kKeyLetters;
  const char* p = digits;
  if (*p == '+' || *p == '-') ++p;
  if (!IsDigit(*p)) return -1;
  return ParseWhole(digits, LLONG_MIN, LLONG_MAX);
}

// The record number of an entry whose key letters are known, read where the key stands in its
// line: a run of up to 18 digits after the letters, ended by a blank or the line's end, is the
// number whole (it cannot reach the bounds, and a key that short is never cut). Any other key is
// taken and read as RecordNumber reads it.
// The key lies in the index reader's buffer, so its digits can be read eight bytes at a time.
long long RecordNumberOf(IndexEntry& e) {
  const char* digits = e.key_text + kKeyLetters;
  int count = 0;
  const uint64_t run = EightDigits(digits, count);
  if (count > 0 && count < 8 && (digits[count] == '\0' || IsSpace(digits[count]))) return static_cast<long long>(run);
  unsigned long long n = 0; // unsigned: a longer run wraps around harmlessly before it is set aside
  const char* q = digits;
  for (unsigned d; (d = static_cast<unsigned>(static_cast<unsigned char>(*q)) - unsigned{'0'}) <= 9u; ++q) n = n * 10 + d;
  if (q > digits && q - digits <= 18 && (*q == '\0' || IsSpace(*q))) return static_cast<long long>(n);
  TakeKey(e);
  return RecordNumber(e.key);
}

NavFile FileOfKind(NavDataKind kind) {
  switch (kind) {
    case NavDataKind::Airport: return NavFile::Airports;
    case NavDataKind::Vor:
    case NavDataKind::Ils: return NavFile::Stations;
    case NavDataKind::Ndb: return NavFile::Ndbs;
    case NavDataKind::Intersection: return NavFile::Intersections;
  }
  return NavFile::Stations;
}

bool IsCounted(const NavDataRecord* table, int32_t count, const char* identifier) {
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(table[i].identifier, identifier) == 0) return true;
  return false;
}

bool BoxIsNumber(const SearchBox& b) {
  return !std::isnan(b.west) && !std::isnan(b.east) && !std::isnan(b.south) && !std::isnan(b.north);
}

// Reads index entries from the stream's position on, as the search describes it: stops after the
// first entry east of the box, or at an entry inside it whose key names no data file. Word for
// word as the search is defined, one library read per line and each airport compared with every
// row found: the reference the fast scan below must equal.
int32_t ScanIndexLiterally(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  int32_t count = 0;
  Line line;
  IndexEntry e;
  while (ReadLine(idx, line)) {
    if (!ParseIndexLine<ParseNumber>(line.text, e)) continue; // no entry on this line
    TakeKey(e);
    if (e.longitude > box.east) break;
    if (!(e.longitude >= box.west && e.latitude >= box.south && e.latitude <= box.north)) continue;
    NavDataKind kind;
    if (!KindOfKey(e.key, kind)) break;
    NavDataRecord& row = table[count];
    ReadRecordLiterally(db, kind, RecordNumber(e.key), row);
    if (kind == NavDataKind::Airport && IsCounted(table, count, row.identifier)) continue;
    row.latitude_deg = e.latitude;
    row.longitude_deg = e.longitude;
    if (++count >= capacity) break;
  }
  return count;
}

// The same scan with the index read a block at a time and the counted identifiers in a hash set.
int32_t ScanIndex(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  Reader.Start(FileOf(db, NavFile::Index));
  Counted.Start(table, capacity);
  int32_t count = 0;
  IndexEntry e;
  while (const char* line = Reader.Next()) {
    if (!ParseIndexLine<ParseIndexNumberPadded>(line, e)) continue; // no entry on this line
    if (e.longitude > box.east) break;
    if (!(e.longitude >= box.west && e.latitude >= box.south && e.latitude <= box.north)) continue;
    NavDataKind kind;
    // Letter by letter, the letters stop at the key's end whether a blank or a terminator ends it.
    if (!KindOfKey(e.key_text, kind)) break;
    NavDataRecord& row = table[count];
    ReadRecord(db, kind, RecordNumberOf(e), row);
    if (kind == NavDataKind::Airport && Counted.Contains(row.identifier)) continue;
    row.latitude_deg = e.latitude;
    row.longitude_deg = e.longitude;
    Counted.Add();
    if (++count >= capacity) break;
  }
  return count;
}

// The first index line that can hold an entry at or east of `west`: every entry that begins before
// it lies west of `west` (the index being sorted by longitude), so a scan from the first entry would
// pass over all of them.
long FirstLineNotWestOf(std::FILE* idx, long data_start, double west) {
  if (std::fseek(idx, 0, SEEK_END) != 0) return data_start;
  long lo = data_start, hi = std::ftell(idx);
  Line line;
  IndexEntry e;
  while (hi - lo > kLinearSpan) {
    const long mid = lo + (hi - lo) / 2;
    // The first line that starts at or after `mid`.
    if (std::fseek(idx, mid - 1, SEEK_SET) != 0) break;
    SkipRestOfLine(idx);
    bool found = false;
    while (ReadLine(idx, line))
      if ((found = ParseIndexLine(line.text, e))) break;
    if (found && e.longitude < west) {
      const long after = std::ftell(idx);
      if (after <= lo) break;
      lo = after;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The grid: every index entry once, in file order, and by band of latitude.

constexpr uint32_t kKindMask = (uint32_t{1} << IndexGrid::kKindBits) - 1;
// The record numbers the grid keeps are below this; it stands for any other, or for none.
constexpr uint32_t kNoRecord = (uint32_t{1} << (32 - IndexGrid::kKindBits)) - 1;
// The first room the entries get, doubled as the index fills it.
constexpr uint32_t kFirstGridRoom = 4096;
constexpr int kMarkBits = 64;

// The band of a latitude. Never decreasing with the latitude, which is all the search needs: an
// entry inside a box lies in a band between those of the box's edges. Latitudes off the globe, which
// a file may hold, go to the band at that end.
int BandOf(double latitude_deg) {
  const double band = (latitude_deg + 90.0) / IndexGrid::kBandHeight_deg;
  if (!(band >= 0.0)) return 0;
  if (band >= IndexGrid::kBands) return IndexGrid::kBands - 1;
  return static_cast<int>(band);
}

// A record number that the grid does not keep names a place at least kNoRecord bytes into its data
// file: past the end of a file shorter than that, where no line is read, as for no number at all.
bool ShorterThanRecordReach(std::FILE* f) {
  if (f == nullptr || std::fseek(f, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f);
  return size >= 0 && static_cast<unsigned long>(size) < kNoRecord;
}

template <class T>
bool Grow(IndexGrid::Block<T>& block, uint32_t room) {
  void* grown = std::realloc(block.get(), static_cast<std::size_t>(room) * sizeof(T));
  if (grown == nullptr) return false;
  (void)block.release(); // now owned by `grown`
  block.reset(static_cast<T*>(grown));
  return true;
}

// Reads every index entry as the scan does and files it by band; leaves the grid unbuilt (the search
// then reads the file) when the index holds more entries than the grid takes, when memory is refused
// or when the file cannot be read to its end.
void BuildGrid(NavDatabase& db) {
  for (NavFile data : {NavFile::Airports, NavFile::Stations, NavFile::Ndbs, NavFile::Intersections})
    if (!ShorterThanRecordReach(FileOf(db, data))) return;
  std::FILE* idx = FileOf(db, NavFile::Index);
  if (idx == nullptr || std::fseek(idx, db.DataStart[static_cast<int>(NavFile::Index)], SEEK_SET) != 0) return;
  IndexGrid g;
  uint32_t room = 0;
  uint32_t band_count[IndexGrid::kBands] = {};
  bool in_order = true;
  double last_longitude = -std::numeric_limits<double>::infinity();
  Reader.Start(idx);
  IndexEntry e;
  while (const char* line = Reader.Next()) {
    if (!ParseIndexLine<ParseIndexNumberPadded>(line, e)) continue; // no entry on this line
    if (g.count == room) {
      if (room >= IndexGrid::kMostEntries) return;
      room = room == 0 ? kFirstGridRoom : std::min(2 * room, IndexGrid::kMostEntries);
      if (!Grow(g.longitude_deg, room) || !Grow(g.latitude_deg, room) || !Grow(g.record_kind, room)) return;
    }
    uint32_t record_kind = kNoRecord << IndexGrid::kKindBits | IndexGrid::kOtherLetters;
    NavDataKind kind;
    if (KindOfKey(e.key_text, kind)) {
      const long long number = RecordNumberOf(e);
      const uint32_t record = number >= 0 && number < kNoRecord ? static_cast<uint32_t>(number) : kNoRecord;
      record_kind = record << IndexGrid::kKindBits | static_cast<uint32_t>(kind);
    }
    g.longitude_deg[g.count] = e.longitude;
    g.latitude_deg[g.count] = e.latitude;
    g.record_kind[g.count] = record_kind;
    ++band_count[BandOf(e.latitude)];
    in_order = in_order && e.longitude >= last_longitude;
    last_longitude = e.longitude;
    ++g.count;
  }
  if (std::ferror(idx)) return;
  const uint32_t fitted = std::max<uint32_t>(g.count, 1);
  if (!Grow(g.longitude_deg, fitted) || !Grow(g.latitude_deg, fitted) || !Grow(g.record_kind, fitted) ||
      !Grow(g.by_band, fitted))
    return;
  const uint32_t words = g.count / kMarkBits + 1;
  g.marks.reset(static_cast<uint64_t*>(std::calloc(words, sizeof(uint64_t))));
  if (g.marks == nullptr) return;
  // Each band in file order, as the entries come.
  uint32_t next[IndexGrid::kBands];
  for (int b = 0; b < IndexGrid::kBands; ++b) {
    next[b] = g.band_start[b];
    g.band_start[b + 1] = g.band_start[b] + band_count[b];
  }
  for (uint32_t i = 0; i < g.count; ++i) g.by_band[next[BandOf(g.latitude_deg[i])]++] = i;
  for (int b = 0; b < IndexGrid::kBands; ++b) {
    g.band_in_order[b] = true;
    for (uint32_t k = g.band_start[b] + 1; k < g.band_start[b + 1]; ++k)
      if (g.longitude_deg[g.by_band[k]] < g.longitude_deg[g.by_band[k - 1]]) g.band_in_order[b] = false;
  }
  g.in_order = in_order;
  g.built = true;
  db.grid = std::move(g);
}

} // namespace

SearchBox BoxAround(double latitude_deg, double longitude_deg, double half_side_m) {
  const double half_height = half_side_m / kEarthRadius_m * kDegreesPerRadian;
  // The latitude is in degrees; the cosine takes radians.
  const double c = std::cos(latitude_deg / kDegreesPerRadian);
  double half_width = kWholeWorld_deg;
  if (std::fabs(c) * kWholeWorld_deg * kEarthRadius_m > std::fabs(half_side_m) * kDegreesPerRadian)
    half_width = half_side_m / (c * kEarthRadius_m) * kDegreesPerRadian;
  const double w = longitude_deg - half_width, e = longitude_deg + half_width;
  const double s = latitude_deg - half_height, n = latitude_deg + half_height;
  return {.west = std::fmin(w, e), .east = std::fmax(w, e), .south = std::fmin(s, n), .north = std::fmax(s, n)};
}

void Open(NavDatabase& db, const char* folder) {
  for (std::FILE* f : db.Files) {
    if (f != nullptr) {
      db.NavDataUnavailable = 1;
      return;
    }
  }
  if (folder == nullptr) {
    db.NavDataUnavailable = 1;
    return;
  }
  db.grid = IndexGrid();
  // The folder text may fill all its bytes without a terminator.
  char folder_text[kSimulatorFolderSize + 1];
  std::size_t n = 0;
  for (; n < static_cast<std::size_t>(kSimulatorFolderSize) && folder[n] != '\0'; ++n) folder_text[n] = folder[n];
  folder_text[n] = '\0';

  for (int i = 0; i < kNavFileCount; ++i) {
    db.RecordLength[i] = 0;
    db.DataStart[i] = 0;
    char path[kPathSize];
    const int written = std::snprintf(path, sizeof path, kFileFormats[i], folder_text);
    std::FILE* f = written > 0 && written < static_cast<int>(sizeof path) ? platform::OpenFile(path, "r") : nullptr;
    db.Files[i] = f;
    if (f == nullptr) {
      db.NavDataUnavailable = 1;
      continue;
    }
    Line line;
    ReadLine(f, line);
    const long first = std::ftell(f);
    db.DataStart[i] = first < 0 ? 0 : first;
    if (i == static_cast<int>(NavFile::Index)) continue;
    const bool second = ReadLine(f, line);
    const long after_second = std::ftell(f);
    if (second && first >= 0 && after_second > first) db.RecordLength[i] = after_second - first;
    if (db.RecordLength[i] == 0) db.NavDataUnavailable = 1;
  }
  if (!db.NavDataUnavailable) BuildGrid(db);
}

void Close(NavDatabase& db) {
  for (std::FILE*& f : db.Files) {
    if (f != nullptr) std::fclose(f);
    f = nullptr;
  }
  db.grid = IndexGrid();
}

std::size_t GridBytes(const NavDatabase& db) {
  const IndexGrid& g = db.grid;
  if (!g.built) return 0;
  const std::size_t entries = std::max<uint32_t>(g.count, 1);
  return entries * (2 * sizeof(double) + 2 * sizeof(uint32_t)) + (g.count / kMarkBits + 1) * sizeof(uint64_t);
}

void IndexGrid::Release::operator()(void* block) const { std::free(block); }

namespace {

// Where record `number` of the data file of `kind` begins; -1 when there is no such place.
[[gnu::always_inline]] inline long long RecordOffset(const NavDatabase& db, NavDataKind kind, long long number) {
  const int file = static_cast<int>(FileOfKind(kind));
  const long length = db.RecordLength[file], start = db.DataStart[file];
  // Past LONG_MAX there is no place to seek to; found by a multiplication rather than a division.
  long long span = 0;
  if (db.Files[file] == nullptr || length <= 0 || number < 0 ||
      __builtin_mul_overflow(number, static_cast<long long>(length), &span) || span > LONG_MAX - start)
    return -1;
  return start + span;
}

// The data file of `kind`, positioned at record `number`; null when there is no such place.
std::FILE* SeekRecord(NavDatabase& db, NavDataKind kind, long long number) {
  const long long offset = RecordOffset(db, kind, number);
  std::FILE* f = db.Files[static_cast<int>(FileOfKind(kind))];
  if (offset < 0 || std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return nullptr;
  return f;
}

// The line at `offset` as ReadLine takes it, from one positioned read of as many bytes as ReadLine
// can keep: the lines being of one length, a record is reached without a seek, nothing is scanned
// for and nothing read past.
bool ReadRecordLine(std::FILE* f, long long offset, RecordLine& line, std::size_t& length) {
  const std::size_t got = platform::ReadFileAt(f, offset, line.text, kLineBufferSize - 1);
  if (got == 0) {
    line.text[0] = '\0';
    return false;
  }
  // What EndLine keeps ends at the newline or at a NUL byte before it, whichever comes first: one
  // scan for either, the bytes read ending in terminators, as many as a word read past them needs.
  std::memset(line.text + got, 0, kNumberReadAhead + 1);
  const char* nl = std::strchr(line.text, '\n'); // null when a NUL byte comes first
  std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - line.text) : std::strlen(line.text);
  if (n > static_cast<std::size_t>(kNavLineChars)) n = kNavLineChars;
  if (n > 0 && line.text[n - 1] == '\r') --n;
  line.text[n] = '\0';
  length = n;
  return true;
}

// The fields each kind uses, the last of them being the one it reads furthest.
constexpr int kStationFields = 5, kNdbFields = 3, kAirportFields = 10, kIntersectionFields = 2;

int FieldsUsed(NavDataKind kind) {
  switch (kind) {
    case NavDataKind::Vor:
    case NavDataKind::Ils: return kStationFields;
    case NavDataKind::Ndb: return kNdbFields;
    case NavDataKind::Airport: return kAirportFields;
    case NavDataKind::Intersection: return kIntersectionFields;
  }
  return kMaxFields;
}

// The row's texts from the fields of its record line.
[[gnu::always_inline]] inline void FillRow(NavDataKind kind, const Fields& fields, NavDataRecord& row) {
  CopyField(row.identifier, fields, 0);
  CopyField(row.name, fields, 1);
  row.course_deg = 0;
  switch (kind) {
    case NavDataKind::Vor:
    case NavDataKind::Ils: {
      const bool ils = std::strncmp(fields[2], " ILS", 4) == 0;
      row.kind = static_cast<int32_t>(ils ? NavDataKind::Ils : NavDataKind::Vor);
      CopyField(row.frequency, fields, 3, true);
      if (ils) row.course_deg = ParseInt(fields[4]);
      break;
    }
    case NavDataKind::Ndb: CopyField(row.frequency, fields, 2, true); break;
    case NavDataKind::Airport: {
      char atis[kAtisFrequencyChars + 1];
      CopyField(atis, fields, 9, true);
      CopyText(row.frequency, std::strcmp(atis, kNoAtisFrequency) == 0 ? "" : atis);
      break;
    }
    case NavDataKind::Intersection: row.frequency[0] = '\0'; break; // intersections have none
  }
}

// As the record read is defined: a seek and a line read.
bool ReadRecordLiterally(NavDatabase& db, NavDataKind kind, long long number, NavDataRecord& row) {
  row.kind = static_cast<int32_t>(kind);
  std::FILE* f = SeekRecord(db, kind, number);
  Line line;
  if (f == nullptr || !ReadLine(f, line)) return false;
  FillRow(kind, SplitFields(line.text, FieldsUsed(kind)), row);
  return true;
}

// ReadRecord, for the searches to take in.
[[gnu::always_inline]] inline bool ReadRecordInline(NavDatabase& db, NavDataKind kind, long long number,
                                                    NavDataRecord& row) {
  row.kind = static_cast<int32_t>(kind);
  const long long offset = RecordOffset(db, kind, number);
  RecordLine line;
  std::size_t length = 0;
  if (offset < 0 || !ReadRecordLine(db.Files[static_cast<int>(FileOfKind(kind))], offset, line, length)) return false;
  // The number of fields known to the splitting, for each kind.
  switch (kind) {
    case NavDataKind::Vor:
    case NavDataKind::Ils: FillRow(kind, SplitFieldsOfLength<kStationFields>(line.text, length), row); break;
    case NavDataKind::Ndb: FillRow(kind, SplitFieldsOfLength<kNdbFields>(line.text, length), row); break;
    case NavDataKind::Airport: FillRow(kind, SplitFieldsOfLength<kAirportFields>(line.text, length), row); break;
    case NavDataKind::Intersection:
      FillRow(kind, SplitFieldsOfLength<kIntersectionFields>(line.text, length), row);
      break;
  }
  return true;
}

// Slices of a box's longitudes that a search in an index in longitude order marks and takes one
// after another, so that a search that fills its table marks little more than it takes.
constexpr int kSlices = 16;

struct BandCursor {
  const uint32_t* at; // the band's next entry number
  const uint32_t* end;
};

// The scan of ScanIndex over the grid's entries of the box: the same entries in the same order,
// read into the same rows.
int32_t SearchGrid(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  IndexGrid& g = db.grid;
  const double* longitude = g.longitude_deg.get();
  const double* latitude = g.latitude_deg.get();
  const uint32_t* record_kind = g.record_kind.get();
  // Where the scan stops: at the first entry east of the box. In an index in longitude order no
  // entry after that one lies west of the edge, so none need be told apart.
  uint32_t stop = g.count;
  if (!g.in_order)
    for (stop = 0; stop < g.count && !(longitude[stop] > box.east);) ++stop;

  // The entries of each band the box spans between its west and east edges.
  BandCursor cursors[IndexGrid::kBands];
  int bands = 0;
  double first_longitude = std::numeric_limits<double>::infinity();
  double last_longitude = -first_longitude;
  const int south = BandOf(box.south), north = BandOf(box.north);
  for (int b = south; b <= north; ++b) {
    const uint32_t* first = g.by_band.get() + g.band_start[b];
    const uint32_t* last = g.by_band.get() + g.band_start[b + 1];
    if (g.band_in_order[b]) {
      first = std::partition_point(first, last, [&](uint32_t i) { return longitude[i] < box.west; });
      last = std::partition_point(first, last, [&](uint32_t i) { return longitude[i] <= box.east; });
      if (first == last) continue;
      first_longitude = std::min(first_longitude, longitude[*first]);
      last_longitude = std::max(last_longitude, longitude[*(last - 1)]);
    }
    if (first != last) cursors[bands++] = {first, last};
  }
  if (bands == 0) return 0;

  // In an index in longitude order every entry of a slice comes after those of the slices west of
  // it; any other index is taken whole.
  const int slices = g.in_order ? kSlices : 1;
  const double width = last_longitude - first_longitude;
  uint64_t* marks = g.marks.get();
  Counted.Start(table, capacity);
  int32_t count = 0;
  for (int slice = 1; slice <= slices; ++slice) {
    const double slice_east =
        slice == slices ? std::numeric_limits<double>::infinity() : first_longitude + width * slice / slices;
    uint32_t lowest = UINT32_MAX, highest = 0;
    for (int c = 0; c < bands; ++c) {
      BandCursor& band = cursors[c];
      for (; band.at != band.end && longitude[*band.at] <= slice_east; ++band.at) {
        const uint32_t i = *band.at;
        // A band in longitude order was cut to the box's west and east edges already.
        const bool inside = g.in_order ? latitude[i] >= box.south && latitude[i] <= box.north
                                       : i < stop && longitude[i] >= box.west && longitude[i] <= box.east &&
                                             latitude[i] >= box.south && latitude[i] <= box.north;
        if (!inside) continue;
        marks[i / kMarkBits] |= uint64_t{1} << (i % kMarkBits);
        lowest = std::min(lowest, i);
        highest = std::max(highest, i);
      }
    }
    if (lowest > highest) continue;
    // Taken in file order, the marks cleared for the next slice and the next search.
    const uint32_t last_word = highest / kMarkBits;
    for (uint32_t w = lowest / kMarkBits; w <= last_word; ++w) {
      for (uint64_t bits = std::exchange(marks[w], 0); bits != 0; bits &= bits - 1) {
        const uint32_t i = w * kMarkBits + static_cast<uint32_t>(__builtin_ctzll(bits));
        const uint32_t kind_code = record_kind[i] & kKindMask;
        const uint32_t record = record_kind[i] >> IndexGrid::kKindBits;
        bool done = kind_code == IndexGrid::kOtherLetters;
        if (!done) {
          const auto kind = static_cast<NavDataKind>(kind_code);
          NavDataRecord& row = table[count];
          ReadRecord(db, kind, record == kNoRecord ? -1 : record, row);
          if (kind == NavDataKind::Airport && Counted.Contains(row.identifier)) continue;
          row.latitude_deg = latitude[i];
          row.longitude_deg = longitude[i];
          Counted.Add();
          done = ++count >= capacity;
        }
        if (done) {
          for (uint32_t rest = w + 1; rest <= last_word; ++rest) marks[rest] = 0;
          return count;
        }
      }
    }
  }
  return count;
}

} // namespace

bool ReadRecord(NavDatabase& db, NavDataKind kind, long long number, NavDataRecord& row) {
  return ReadRecordInline(db, kind, number, row);
}

int32_t Search(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  if (db.NavDataUnavailable || table == nullptr || capacity <= 0 || !BoxIsNumber(box)) return 0;
  if (db.grid.built) return SearchGrid(db, box, table, capacity);
  return SearchBisected(db, box, table, capacity);
}

int32_t SearchBisected(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  if (db.NavDataUnavailable || idx == nullptr || table == nullptr || capacity <= 0 || !BoxIsNumber(box)) return 0;
  const long start = FirstLineNotWestOf(idx, db.DataStart[static_cast<int>(NavFile::Index)], box.west);
  if (std::fseek(idx, start, SEEK_SET) != 0) return 0;
  return ScanIndex(db, box, table, capacity);
}

int32_t SearchFromStart(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  if (db.NavDataUnavailable || idx == nullptr || table == nullptr || capacity <= 0) return 0;
  std::rewind(idx);
  Line header;
  ReadLine(idx, header);
  return ScanIndexLiterally(db, box, table, capacity);
}

double ParseDegreesField(const char* field) {
  if (field == nullptr || field[0] == '\0' || field[1] == '\0') return 0.0;
  const char hemisphere = field[1];
  double degrees = 0.0, minutes = 0.0, seconds = 0.0;
  const char* p = field + 2;
  if (!ParseNumber(p, degrees, &p)) degrees = 0.0;
  if (const char* sign = std::strchr(field + 2, static_cast<char>(kDegreeSign))) {
    if (!ParseNumber(sign + 1, minutes, &p)) minutes = 0.0;
    if (const char* tick = std::strchr(sign + 1, '\'')) {
      if (!ParseNumber(tick + 1, seconds, &p)) seconds = 0.0;
    }
  }
  double value = degrees + minutes / 60.0 + seconds / 3600.0;
  if (!std::isfinite(value)) value = 0.0;
  return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

namespace {

// Whether an apt.dat line is one of the airport's: its first field is the identifier, whole.
bool BelongsTo(const char* line, const char* identifier, std::size_t length) {
  if (std::strncmp(line, identifier, length) != 0) return false;
  const char next = line[length];
  return next == ';' || next == '\0' || IsSpace(next);
}

// One part of a "first/second" field, blanks around it dropped.
template <std::size_t N>
void CopyPart(char (&to)[N], const char* field, int part) {
  const char* p = field;
  if (part == 1) {
    p = std::strchr(field, '/');
    p = p == nullptr ? "" : p + 1;
  }
  while (IsSpace(*p)) ++p;
  std::size_t n = 0;
  while (p[n] != '\0' && p[n] != '/') ++n;
  while (n > 0 && IsSpace(p[n - 1])) --n;
  std::size_t k = 0;
  for (; k + 1 < N && k < n; ++k) to[k] = p[k];
  to[k] = '\0';
}

int32_t HeadingPart(const char* field, int part) {
  char text[kNumberTextSize];
  CopyPart(text, field, part);
  return Degrees0To359(ParseInt(text));
}

} // namespace

int32_t RunwayList(NavDatabase& db, const char* identifier, RunwayEnd (&list)[kRunwayListCapacity]) {
  std::FILE* apt = FileOf(db, NavFile::Airports);
  if (apt == nullptr || identifier == nullptr || identifier[0] == '\0') return 0;
  if (std::fseek(apt, db.DataStart[static_cast<int>(NavFile::Airports)], SEEK_SET) != 0) return 0;
  const std::size_t length = std::strlen(identifier);
  int32_t count = 0;
  bool inside = false;
  Line line;
  while (ReadLine(apt, line)) {
    if (!BelongsTo(line.text, identifier, length)) {
      if (inside) break;
      continue;
    }
    inside = true;
    if (count + 2 > kRunwayListCapacity) continue;
    const Fields f = SplitFields(line.text);
    for (int part = 0; part < 2; ++part) {
      RunwayEnd& end = list[count++];
      end.latitude_deg = ParseDegreesField(f[4]);
      end.longitude_deg = ParseDegreesField(f[5]);
      CopyText(end.airport_identifier, f[0]);
      CopyFirstWord(end.airport_name_word, f[1]);
      CopyPart(end.designator, f[2], part);
      end.heading_deg = HeadingPart(f[3], part);
      end.elevation_ft = ParseInt(f[6]);
      end.length_ft = ParseInt(f[7]);
      end.ils_index = -1;
      CopyFirstWord(end.atis_frequency, f[9]);
    }
  }
  return count;
}

int32_t MatchIls(NavDatabase& db, RunwayEnd (&list)[kRunwayListCapacity], int32_t count,
                 IlsListEntry (&ils)[kIlsListCapacity]) {
  if (count <= 0) return 0;
  if (count > kRunwayListCapacity) count = kRunwayListCapacity;
  const SearchBox box = BoxAround(list[0].latitude_deg, list[0].longitude_deg, kIlsSearchHalfSide_m);
  NavDataRecord candidates[kIlsCandidateCapacity] = {};
  const int32_t found = Search(db, box, candidates, kIlsCandidateCapacity);
  int32_t ils_count = 0;
  for (int32_t e = 0; e < count; ++e) {
    RunwayEnd& end = list[e];
    for (int32_t c = 0; c < found; ++c) {
      const NavDataRecord& station = candidates[c];
      if (station.kind != static_cast<int32_t>(NavDataKind::Ils)) continue;
      if (Degrees0To359(station.course_deg) != Degrees0To359(end.heading_deg)) continue;
      if (end.designator[0] == '\0' || std::strstr(station.name, end.designator) == nullptr) continue;
      if (ils_count >= kIlsListCapacity) continue;
      IlsListEntry& entry = ils[ils_count];
      CopyFirstWord(entry.identifier, station.identifier);
      CopyText(entry.name, station.name);
      entry.course_deg = station.course_deg;
      CopyText(entry.frequency, station.frequency);
      end.ils_index = ils_count++;
    }
  }
  return ils_count;
}

} // namespace mirl::fms
