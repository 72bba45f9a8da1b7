#include "platform/profile.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

ProfileWriteObserver observer = nullptr;
void* observerContext = nullptr;

std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

struct Lines {
  std::vector<std::string> lines;
  bool crlf = true; // files written on Windows use CRLF; a new file does too
};

bool ReadLines(const std::string& path, Lines& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  bool any = false, all_crlf = true;
  while (std::getline(in, line)) {
    any = true;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    else if (!in.eof()) all_crlf = false;
    out.lines.push_back(line);
  }
  out.crlf = !any || all_crlf;
  return true;
}

// "[name]" for a section header line, else nothing.
bool SectionName(const std::string& line, std::string& name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(std::string_view(t).substr(1, close - 1));
  return true;
}

// The key of a "key=value" line and its value, trimmed.
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(std::string_view(line).substr(0, eq));
  value = Trim(std::string_view(line).substr(eq + 1));
  return !key.empty();
}

bool WriteWhole(const std::string& path, const std::string& text) {
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      close(fd);
      unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // On disk before the rename, so that the name never points at a file still being written.
  const bool synced = fsync(fd) == 0;
  close(fd);
  if (!synced || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

} // namespace

std::string NativePath(const char* windows_path) {
  std::string p = windows_path ? windows_path : "";
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* fallback, char* out,
                                  uint32_t size, const char* file) {
  if (out == nullptr || size == 0) return 0;
  std::string result = fallback ? fallback : "";
  Lines file_lines;
  if (section && key && file && ReadLines(NativePath(file), file_lines)) {
    bool in_section = false;
    std::string name, k, v;
    for (const std::string& line : file_lines.lines) {
      if (SectionName(line, name)) {
        in_section = SameName(name, section);
      } else if (in_section && KeyValue(line, k, v) && SameName(k, key)) {
        if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
          v = v.substr(1, v.size() - 2);
        result = v;
        break;
      }
    }
  }
  const std::size_t n = std::min<std::size_t>(result.size(), size - 1);
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return static_cast<uint32_t>(n);
}

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (section == nullptr || key == nullptr || file == nullptr || *section == '\0' || *key == '\0') return 0;
  const std::string path = NativePath(file);
  const std::string text = value ? value : "";
  // A line break in a value would write a second key.
  if (text.find_first_of("\r\n") != std::string::npos || std::strpbrk(key, "\r\n=[]") != nullptr) return 0;
  Lines f;
  ReadLines(path, f);
  const std::string entry = std::string(key) + "=" + text;
  int section_at = -1, last_in_section = -1;
  bool replaced = false;
  std::string name, k, v;
  for (int i = 0; i < static_cast<int>(f.lines.size()) && !replaced; ++i) {
    if (SectionName(f.lines[i], name)) {
      if (section_at >= 0) break; // past the end of our section
      if (SameName(name, section)) section_at = last_in_section = i;
    } else if (section_at >= 0) {
      if (KeyValue(f.lines[i], k, v) && SameName(k, key)) {
        f.lines[i] = entry;
        replaced = true;
      } else if (!Trim(f.lines[i]).empty()) {
        last_in_section = i;
      }
    }
  }
  if (!replaced) {
    if (section_at < 0) {
      if (!f.lines.empty() && !Trim(f.lines.back()).empty()) f.lines.emplace_back();
      f.lines.push_back("[" + std::string(section) + "]");
      f.lines.push_back(entry);
    } else {
      f.lines.insert(f.lines.begin() + last_in_section + 1, entry);
    }
  }
  std::string out;
  for (const std::string& line : f.lines) out += line + (f.crlf ? "\r\n" : "\n");
  if (!WriteWhole(path, out)) return 0;
  if (observer) observer(observerContext, file, section, key, text.c_str());
  return 1;
}

void SetProfileWriteObserver(ProfileWriteObserver o, void* context) {
  observer = o;
  observerContext = context;
}

} // namespace platform
