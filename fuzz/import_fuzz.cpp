// Any X-Plane files for the importer: nav.dat, fix.dat and apt.dat, each plain or gzip (compressed
// here, or the fuzzer's own bytes taken as gzip, cut or damaged), and a region. The importer either
// writes five files the module's reading accepts, checked by its own read-back, or stops with an
// ImportError naming file and line. The input is a flag byte (bit 0: gzip, bit 1: the bytes are the
// gzip file itself, bit 2: a region, bit 3: lenient, bit 4: each 0x01 byte of the files stands for
// a NUL, which would otherwise end the file), then the three files, each ended by a NUL byte.
#include <stdlib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/navdata/import.h"

namespace {

// This run's folder, removed when the program ends.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = "/tmp/mirl-fuzz-import-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& Folder() {
  static const TempFolder folder;
  return folder.path;
}

void WritePlain(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WriteGzip(const std::filesystem::path& file, std::string_view text) {
  gzFile out = gzopen(file.c_str(), "wb");
  if (out == nullptr) abort();
  if (!text.empty()) gzwrite(out, text.data(), static_cast<unsigned>(text.size()));
  gzclose(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  navdata::ImportOptions options;
  options.output = Folder() / "sim";
  std::filesystem::path* inputs[] = {&options.nav, &options.fix, &options.apt};
  const char* names[] = {"nav.dat", "fix.dat", "apt.dat"};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = rest.find('\0');
    std::string part(rest.substr(0, end));
    if (flags & 16) std::replace(part.begin(), part.end(), '\x01', '\0');
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const bool gz = flags & 1;
    *inputs[i] = Folder() / (std::string(names[i]) + (gz ? ".gz" : ""));
    if (gz && !(flags & 2))
      WriteGzip(*inputs[i], part);
    else
      WritePlain(*inputs[i], part);
  }
  if (flags & 4) options.region = navdata::Region{.south = 43.0, .west = 6.0, .north = 44.5, .east = 8.0};
  options.lenient = flags & 8;
  try {
    navdata::Import(options);
  } catch (const navdata::ImportError&) {
  }
  return 0;
}
